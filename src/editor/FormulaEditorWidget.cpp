/*
 * Shows a formula in a frame and lets the user edit it by keyboard, mouse and a panel of buttons.
 * The model holds the text, selection, marks and mode; the widget turns window events into calls
 * of the model, which answers through the listener methods near the end, and these pass the news
 * on to the owner's handlers. RedrawFormula lays the text out in the sheet and copies the state to
 * be shown into shown_, from which PaintArea later paints. A change to the model or the style
 * becomes visible only after such a redraw. The owner's handlers may destroy the frame, so code
 * that goes on after them watches it with a QPointer.
 */
#include "editor/FormulaEditorWidget.h"

#include <QClipboard>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "editor/EditorDialogs.h"
#include "editor/PointToCharIndex.h"
#include "editor/QtFormulaPainter.h"
#include "editor/ReportingScrollBox.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The picture's frame: the formula stands this many pixels in from the
// corner of the drawing.
constexpr int FrameInset = 4;
// One tick turns the caret on or off, so a full blink takes 1000 ms.
constexpr int CaretBlinkMs = 500;
// The scroll box keeps this margin beside the caret.
constexpr int CaretMargin = 10;

bool IsAnyOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The letters are mapped whether or not Ctrl is held, since the modifiers go to the model
// separately. When the model does not take the letter as a key, keyPressEvent types it as a
// character.
TEditorKey EditorKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return TEditorKey::Left;
    case Qt::Key_Right:
        return TEditorKey::Right;
    case Qt::Key_Up:
        return TEditorKey::Up;
    case Qt::Key_Down:
        return TEditorKey::Down;
    case Qt::Key_Home:
        return TEditorKey::Home;
    case Qt::Key_End:
        return TEditorKey::End;
    case Qt::Key_Delete:
        return TEditorKey::Delete;
    case Qt::Key_Backspace:
        return TEditorKey::BackSpace;
    case Qt::Key_Insert:
        return TEditorKey::Insert;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TEditorKey::Enter;
    case Qt::Key_C:
        return TEditorKey::C;
    case Qt::Key_V:
        return TEditorKey::V;
    case Qt::Key_Y:
        return TEditorKey::Y;
    case Qt::Key_Z:
        return TEditorKey::Z;
    default:
        return TEditorKey::Other;
    }
}

// The characters of a key: the control characters of Enter and Esc stay
// (they press Kinnita and Katkesta); Qt gives them as "\r" and "\x1b".
std::u32string CharactersOf(const QKeyEvent& event)
{
    std::u32string chars;
    // Going through UCS-4 makes a character outside the basic plane one item instead of two
    // surrogate halves.
    for (const char32_t c : event.text().toUcs4()) {
        chars += c;
    }
    return chars;
}

}  // namespace

// The picture of the formula; it takes the mouse for its frame.
class TFrameAvaldis::TImage : public QWidget {
public:
    explicit TImage(TFrameAvaldis* frame) : QWidget(frame), frame_(frame)
    {
        setObjectName(QStringLiteral("ImageAvaldis"));
        // This tells Qt not to clear the background first, so paintEvent has to cover the whole
        // exposed area; PaintArea returns an opaque image of that size.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The keyboard belongs to the frame. A press on the picture asks for it through
        // FocusRichEdit.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QRect area = event->rect();
        QPainter painter(this);
        painter.drawImage(area.topLeft(), frame_->PaintArea(area));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        frame_->ImageMousePress(p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        frame_->ImageMouseMove(p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release that ends a double click is no click of its own: the
        // double click may have given the keyboard elsewhere (a page it
        // opened), and a click would take the keyboard back.
        const bool endsDoubleClick = doubleClicked_;
        doubleClicked_ = false;
        // The drag ends wherever the button is let go, but a release outside the picture is not a
        // click.
        const bool inside = rect().contains(event->position().toPoint());
        frame_->ImageMouseRelease();
        if (inside && !endsDoubleClick) {
            frame_->model_.Click();
            frame_->RedrawFormula(false);
        }
    }
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        // Qt sends press, release, double click and release, so the flag marks the second release.
        // It is set before the owner's handler runs, and nothing of this widget is touched
        // afterwards.
        doubleClicked_ = true;
        frame_->ImageDoubleClick();
    }

private:
    TFrameAvaldis* frame_;
    bool doubleClicked_ = false;
};

TFrameAvaldis::TFrameAvaldis(QWidget* parent) : TFrameAvaldis(std::string(), parent) {}

TFrameAvaldis::TFrameAvaldis(const std::string& text, QWidget* parent) : QWidget(parent), model_(text)
{
    setObjectName(QStringLiteral("FrameAvaldis"));
    setFocusPolicy(Qt::TabFocus);
    // Characters are taken from key events, so composition by an input method is switched off.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // The model already has its text, so the listener hears nothing of that first text; the redraw
    // at the end of the constructor shows it.
    model_.SetListener(this);
    // RedrawFormula sizes this widget, so it must exist before the first redraw. The button panel
    // is not made here but by UpdateEditAppearence, once a mode needs it.
    image_ = new TImage(this);
    image_->move(0, 0);
    timer_ = new QTimer(this);
    timer_->setInterval(CaretBlinkMs);
    connect(timer_, &QTimer::timeout, this, [this] { TimerTick(); });
    timer_->start();
    RedrawFormula(false);
}

TFrameAvaldis::~TFrameAvaldis()
{
    // The model is a member and outlives this body; without a listener it cannot call back into a
    // frame that is being taken apart.
    model_.SetListener(nullptr);
}

// --- Text, mode and selection ---

void TFrameAvaldis::SetText(const std::string& text)
{
    model_.SetText(text);
}

void TFrameAvaldis::SetEditMode(int mode)
{
    if (mode == model_.EditMode()) {
        return;
    }
    model_.SetEditMode(mode);
    // The mode is read back from the model, which is why the model is told first. This call may
    // also create the panel, so nupud_ is tested after it.
    UpdateEditAppearence();
    if (nupud_ != nullptr) {
        nupud_->SetMode(mode);
        nupud_->ApplyLanguageHints(mode);
    }
    RedrawFormula(false);
}

void TFrameAvaldis::SetEditSelection(EditSelection selection)
{
    model_.SetSelection(selection);
    // A new selection brings the caret into view, whereas new marks or box codes leave the scroll
    // position alone.
    RedrawFormula(true);
}

void TFrameAvaldis::SetConstraintCodes(const TConstraintCodes& codes)
{
    model_.SetConstraintCodes(codes);
    RedrawFormula(false);
}

void TFrameAvaldis::SetSelections(const TSelections& marks)
{
    model_.SetSelections(marks);
    RedrawFormula(false);
}

// --- Appearance ---

void TFrameAvaldis::ChangeColor(TColor& field, TColor value)
{
    // The setters pass the member itself by reference. It must be stored before the redraw, which
    // hands the style to the sheet; an unchanged colour costs no redraw.
    if (field != value) {
        field = value;
        RedrawFormula(false);
    }
}

void TFrameAvaldis::SetFontNormal(const TFontSpec& font)
{
    style_.FontNormal = font;
    RedrawFormula(false);
}

void TFrameAvaldis::SetFontSub(const TFontSpec& font)
{
    style_.FontSub = font;
    RedrawFormula(false);
}

void TFrameAvaldis::SetBackgroundColor(TColor color)
{
    ChangeColor(style_.BackgroundColor, color);
}

void TFrameAvaldis::SetUnknownColor(TColor color)
{
    ChangeColor(style_.UnknownColor, color);
}

void TFrameAvaldis::SetSelectionColor(TColor color)
{
    ChangeColor(selectionColor_, color);
}

void TFrameAvaldis::SetSelectedColor(TColor color)
{
    ChangeColor(selectedColor_, color);
}

void TFrameAvaldis::SetErrorSelectionColor(TColor color)
{
    ChangeColor(errorSelectionColor_, color);
}

void TFrameAvaldis::SetMouseSelectionColor(TColor color)
{
    ChangeColor(mouseSelectionColor_, color);
}

void TFrameAvaldis::SetActivatedFrameColor(TColor color)
{
    ChangeColor(activatedFrameColor_, color);
}

void TFrameAvaldis::SetNormalFrameColor(TColor color)
{
    ChangeColor(normalFrameColor_, color);
}

void TFrameAvaldis::SetCurrentFrameColor(TColor color)
{
    ChangeColor(currentFrameColor_, color);
}

void TFrameAvaldis::SetActivated(bool activated)
{
    if (activated_ != activated) {
        activated_ = activated;
        RedrawFormula(false);
    }
}

void TFrameAvaldis::SetShowError(bool showError)
{
    if (model_.ShowError() != showError) {
        model_.SetShowError(showError);
        RedrawFormula(false);
    }
}

void TFrameAvaldis::SetAbiEnabledSelect(bool enabled)
{
    // This flag counts in mode 3, and there for the Abi button alone.
    abiEnabledSelect_ = enabled;
    UpdateEditAppearence();
}

void TFrameAvaldis::SetAbiEnabledInput(bool enabled)
{
    // This flag counts in modes 1, 4 and 6, for both Abi and ConstrHelp.
    abiEnabledInput_ = enabled;
    UpdateEditAppearence();
}

TColor TFrameAvaldis::BoxColor(int code) const
{
    // A code below 0 or from kBoxColorCount up gives 0, which is the value of black.
    return code >= 0 && code < kBoxColorCount ? style_.BoxColors[static_cast<size_t>(code)] : 0;
}

// --- Drawing ---

void TFrameAvaldis::RedrawFormula(bool scrollToCaret)
{
    // The picture depends on the mode and the box codes as well as on the text, so both are copied
    // into the style before the sheet is updated.
    style_.EditMode = model_.EditMode();
    style_.BoxCodes = model_.ConstraintCodes();
    const TFormulaSheet::TUpdate update = sheet_.Update(model_.Text(), style_, metrics_);
    if (update == TFormulaSheet::TUpdate::Failed) {
        return;  // the previous picture stays
    }

    // Painting happens later, from paint events, and reads this copy. The picture therefore stays
    // that of the last redraw even if the model has moved on since.
    shown_.Sel = model_.Selection();
    shown_.Marks = model_.GetSelections();
    shown_.ShowError = model_.ShowError();
    // The selection stays in sight while the keyboard is on the panel's
    // buttons (Margi marks what is selected).
    const QWidget* focus = QApplication::focusWidget();
    shown_.Focused = model_.Focused() || (nupud_ != nullptr && focus != nullptr && nupud_->isAncestorOf(focus));
    shown_.Dragging = model_.Dragging();
    // The mouse positions are those of the picture, so the inset is taken off to get formula
    // coordinates. A drag upwards or to the left gives swapped corners, which normalized() puts in
    // order.
    shown_.DragRect = QRect(QPoint(dragStartX_ - FrameInset, dragStartY_ - FrameInset),
                            QPoint(mouseX_ - FrameInset, mouseY_ - FrameInset))
                          .normalized();
    // A formula only shown paints no caret. It has the focused formula's
    // frame only while it holds its window's keyboard (a task chosen in the
    // teacher's list shows so which task the list's buttons act on).
    const bool viewOnly = model_.EditMode() == EditModes::View || model_.EditMode() == EditModes::ViewKeepingState;
    shown_.Caret = cursorShown_ && !viewOnly;
    // Activation outranks the focus in the choice of colour, and its border is two pixels wide
    // instead of one. Both widths stay within FrameInset, so the border does not reach the
    // formula.
    shown_.Border = activated_ ? activatedFrameColor_ : model_.Focused() ? currentFrameColor_ : normalFrameColor_;
    shown_.Inset = activated_ ? 2 : 1;
    // The full image is not painted here, as a redraw comes with every blink of the caret;
    // Picture() makes it when it is asked for.
    pictureStale_ = true;

    // The formula with one blank column at its right, in the frame.
    pictureSize_ = QSize(sheet_.Width() + 1 + 2 * FrameInset, sheet_.Height() + 2 * FrameInset);
    // A formula of 100 by 30 pixels gives a picture of 109 by 38.
    image_->setFixedSize(pictureSize_);
    image_->update();
    if (nupud_ != nullptr) {
        // The panel stays just below the picture, whose height may have changed. Its x is left to
        // AlignNupud.
        nupud_->move(nupud_->x(), pictureSize_.height());
    }
    FitSize();
    // The view follows the caret in the frame's new size (a paste may have
    // made it many times wider), so that the caret is in view at once.
    if (scrollToCaret) {
        ScrollToCaret();
        // The panel follows the scroll bar, so it is aligned after the bar has been moved.
        AlignNupud();
    }
    UpdateBoxButtons();
}

const QImage& TFrameAvaldis::Picture() const
{
    // The reference stays bound to picture_, so its contents change when a later call rebuilds the
    // image. A caller that needs the old picture has to copy it.
    if (pictureStale_) {
        picture_ = PaintArea(QRect(QPoint(0, 0), pictureSize_));
        pictureStale_ = false;
    }
    return picture_;
}

// The layers go on from the bottom up: border colour, background, formula, marks and selection,
// caret. Three coordinate systems meet here: the picture's, the formula's (smaller by FrameInset)
// and the image's, whose pixel (0, 0) is the top left corner of the area.
QImage TFrameAvaldis::PaintArea(const QRect& wanted) const
{
    const QRect area = wanted.intersected(QRect(QPoint(0, 0), pictureSize_));
    // An image of no size is null and cannot be painted on, so an empty area still gives one
    // pixel.
    QImage image(std::max(area.width(), 1), std::max(area.height(), 1), QImage::Format_RGB32);
    const QColor background = QtColorOf(style_.BackgroundColor);
    image.fill(QtColorOf(shown_.Border));
    if (area.isEmpty()) {
        return image;
    }
    const int inset = shown_.Inset;
    // The formula's pixels in this area, and where the formula's corner
    // stands in the image.
    const QRect formulaRect(FrameInset, FrameInset, pictureSize_.width() - 2 * FrameInset,
                            pictureSize_.height() - 2 * FrameInset);
    const QRect shownFormula = area.intersected(formulaRect).translated(-FrameInset, -FrameInset);
    // For an area that starts at x = 10 the formula is shown from its column 6, and the corner is
    // 4 - 10 = -6, so that column falls on column 0 of the image.
    const QPoint corner(FrameInset - area.left(), FrameInset - area.top());
    {
        // The block ends this painter before the next one opens on the same image, since a QImage
        // takes one active painter at a time.
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(0, 0), pictureSize_).adjusted(inset, inset, -inset, -inset).translated(-area.topLeft()),
                         background);
        // The formula's place in the frame has one blank column more than the sheet, and the sheet
        // is not asked to paint it.
        const QRect drawn = shownFormula.intersected(QRect(0, 0, sheet_.Width(), sheet_.Height()));
        if (!drawn.isEmpty()) {
            painter.setClipRect(drawn.translated(corner));
            sheet_.Paint(painter, drawn, corner, metrics_);
        }
    }
    // An area that touches just the frame shows no marks and no caret, and the mask below would
    // have no size.
    if (shownFormula.isEmpty()) {
        return image;
    }

    const TLayout& layout = sheet_.Layout();
    const int cells = static_cast<int>(layout.size());
    // The box around the cells s..e-1 (from the corner of cell s).
    const auto cellsBox = [&](int s, int e) {
        // At least one cell is needed, or the bounds of clamp would be in the wrong order; the
        // test of cells below sees to that. An empty range gives a box of width 0, which drawBox
        // skips.
        s = std::clamp(s, 0, cells - 1);
        e = std::clamp(e, s, cells);
        const TLayoutCell& first = layout[static_cast<size_t>(s)];
        int left = first.Left;
        int top = first.Top;
        int right = left;
        int bottom = top;
        // The cells of a range need not stand in one row, as those of a fraction show, so the box
        // is the extent of them together.
        for (int i = s; i < e; ++i) {
            const TLayoutCell& c = layout[static_cast<size_t>(i)];
            left = std::min(left, c.Left);
            top = std::min(top, c.Top);
            bottom = std::max(bottom, c.Top + c.Height);
            right = std::max(right, c.Right);
        }
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    };
    const auto drawBox = [](QPainter& painter, const QRect& box, TColor pen, TColor brush) {
        if (box.width() <= 0 || box.height() <= 0) {
            return;
        }
        painter.setPen(QPen(QtColorOf(pen), 1));
        painter.setBrush(QtColorOf(brush));
        // A pen one pixel wide draws the right and bottom edges just outside the rectangle, so the
        // box is made one smaller to stay on its own pixels.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    };

    // The marks and the selection are ANDed onto the formula.
    const EditSelection sel = shown_.Sel;
    QImage mask(shownFormula.size(), QImage::Format_RGB32);
    // Where nothing is marked the mask holds the background colour, and background AND background
    // is itself. On a white background a marked pixel takes the mark's colour (FF AND C0 is C0 for
    // a byte), while black text stays black (00 AND C0 is 00).
    mask.fill(background);
    if (cells > 0) {
        QPainter painter(&mask);
        painter.translate(-shownFormula.topLeft());
        for (const TSelection& mark : shown_.Marks) {
            drawBox(painter, cellsBox(mark.Start, mark.End), selectionColor_, selectedColor_);
        }
        // A selection is shown while the focus counts as being here; an error place is shown
        // without the focus and even when the selection is empty.
        if ((!sel.Empty() && shown_.Focused) || shown_.ShowError) {
            QRect box = cellsBox(sel.SelStart, sel.SelEnd);
            // An error at an empty selection has a box with no width. It is widened over the cell
            // that follows, to five pixels short of that cell's right edge, and made as high as
            // the cell.
            if (shown_.ShowError && sel.Empty() && sel.SelEnd < cells) {
                const TLayoutCell& next = layout[static_cast<size_t>(sel.SelEnd)];
                box.setRight(std::max(box.right(), next.Right - 5 - 1));
                box.setBottom(std::max(box.bottom(), box.top() + next.Height - 1));
            }
            const TColor color = shown_.ShowError ? errorSelectionColor_ : selectionColor_;
            drawBox(painter, box, color, color);
        }
        if (shown_.Dragging) {
            QPen pen(QtColorOf(mouseSelectionColor_), 1, Qt::DotLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(shown_.DragRect);
        }
    }
    QPainter painter(&image);
    painter.translate(corner);
    painter.setClipRect(shownFormula);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(shownFormula.topLeft(), mask);
    // The caret is drawn plainly on top, after the AND, so that the mask does not change its
    // colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (shown_.Caret && sel.Caret >= 0 && sel.Caret < cells) {
        const TLayoutCell& c = layout[static_cast<size_t>(sel.Caret)];
        // The caret is centred on the axis of its cell, not on the cell's box. With the axis at
        // row 18 of the formula and a line height of 16 it runs from row 10 to row 26.
        const int h = metrics_.TextHeight(style_.FontNormal, "|");
        painter.setPen(QPen(QtColorOf(style_.FontNormal.Color), 1));
        painter.drawLine(c.Left, c.Top + c.Axis - h / 2, c.Left, c.Top + c.Axis + h / 2);
    }
    return image;
}

void TFrameAvaldis::RedrawDetached()
{
    RedrawFormula(false);
}

int TFrameAvaldis::PointToCharIndex(int x, int y) const
{
    // The member hides the free function of the same name, so the call has to be qualified or it
    // would not find it.
    return ::kolvik::PointToCharIndex(model_.Text(), sheet_.Layout(), x - FrameInset, y - FrameInset);
}

void TFrameAvaldis::ScrollToCaret()
{
    // The bar's range follows the content at once; it is shown only at the
    // next turn of the event loop.
    TMyScrollBox* box = TMyScrollBox::Enclosing(this);
    if (box == nullptr || box->horizontalScrollBar()->maximum() <= 0 || box->widget() == nullptr) {
        return;
    }
    const int caret = model_.Selection().Caret;
    if (caret < 0 || caret >= static_cast<int>(sheet_.Layout().size())) {
        return;
    }
    QScrollBar* bar = box->horizontalScrollBar();
    const int x = sheet_.Layout()[static_cast<size_t>(caret)].Left;
    // This is where the frame's left edge stands in the viewport. With the frame at 0, the bar at
    // 100 and a viewport of 300, a caret at 50 stands at -50 and the bar goes to 40; a caret at
    // 500 stands at 400 and the bar goes to 210. Either way the caret ends up 10 pixels inside the
    // edge.
    const int left = mapTo(box->widget(), QPoint(0, 0)).x() - bar->value();
    if (x + left - CaretMargin < 0) {
        bar->setValue(bar->value() + x + left - CaretMargin);
    } else if (box->viewport()->width() < x + left + CaretMargin) {
        bar->setValue(bar->value() + x + left - box->viewport()->width() + CaretMargin);
    }
}

void TFrameAvaldis::FitSize()
{
    int width = pictureSize_.width();
    int height = pictureSize_.height();
    // The frame holds the picture with the panel below it. A picture of 109 by 38 with a panel of
    // 400 by 60 at x = 0 gives a frame of 400 by 98.
    if (NupudAttached()) {
        width = std::max(width, nupud_->x() + nupud_->width());
        height += nupud_->height();
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A frame that happens to have the right size may still not be fixed at it, so the limits are
    // compared too. When nothing differs, no resize is caused.
    if (size() != QSize(width, height) || minimumSize() != maximumSize()) {
        setFixedSize(width, height);
    }
}

void TFrameAvaldis::resizeEvent(QResizeEvent* event)
{
    // FitSize can lead here in the middle of RedrawFormula, so a handler of OnResize that redraws
    // the frame enters that method again.
    QWidget::resizeEvent(event);
    if (OnResize) {
        OnResize(this);
    }
}

// --- Focus ---

bool TFrameAvaldis::CanFocus() const
{
    // A frame made to take no focus (a formula only shown) never gets it.
    return isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus;
}

void TFrameAvaldis::FocusEditor()
{
    model_.FocusEditor();
    RedrawFormula(false);
}

void TFrameAvaldis::FocusAtEnd()
{
    FocusRichEdit();
    // FocusRichEdit gives no result, so the focus itself is tested. A frame that could not take it
    // keeps its caret and its error mark.
    if (!hasFocus()) {
        return;
    }
    model_.SetShowError(false);
    model_.CaretToEnd();
    cursorShown_ = true;
    UpdatePanelButtons();
    RedrawFormula(true);
}

void TFrameAvaldis::FocusRichEdit()
{
    if (!CanFocus()) {
        return;
    }
    setFocus(Qt::OtherFocusReason);
    // setFocus normally leads to focusInEvent, which calls Enter. A frame that already had the
    // keyboard gets no such event, so Enter is called here if the model still counts as unfocused;
    // the test of the model keeps it from running twice.
    if (hasFocus() && !model_.Focused()) {
        Enter();
    }
}

void TFrameAvaldis::Enter()
{
    // The model is told first, because the owner's handler and the redraw below may both ask it
    // about the focus.
    model_.SetFocused(true);
    if (OnFocused) {
        OnFocused(this);
    }
    UpdateEditAppearence();
    cursorShown_ = true;
    AlignNupud();
    RedrawFormula(false);
}

void TFrameAvaldis::Exit()
{
    model_.SetFocused(false);
    UpdateEditAppearence();
    cursorShown_ = false;
    RedrawFormula(false);
    // The owner is told last, when the frame is already drawn without the focus, and nothing of
    // the frame is used after the handler.
    if (OnFocusLost) {
        OnFocusLost(this);
    }
}

void TFrameAvaldis::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The model stays focused while another window or a popup has the keyboard. Coming back from
    // there is not a new entry, so OnFocused is not called again.
    if (!model_.Focused()) {
        Enter();
    } else {
        RedrawFormula(false);
    }
}

void TFrameAvaldis::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Another window (a message, a menu) taking the keyboard leaves the
    // editor the focus control of its own window.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        RedrawFormula(false);
        return;
    }
    // The note goes with the focus, as when the caret leaves its box.
    SetKeyNote(std::string(), -1);
    if (model_.Focused()) {
        Exit();
    }
}

void TFrameAvaldis::TimerTick()
{
    // Without the keyboard the caret is wiped once, and later ticks then cause no redraw.
    if (!hasFocus()) {
        if (cursorShown_) {
            cursorShown_ = false;
            RedrawFormula(false);
        }
        return;
    }
    cursorShown_ = !cursorShown_;
    RedrawFormula(false);
    // The box may have been scrolled since the last tick, so the panel is brought back to its
    // visible left edge.
    AlignNupud();
}

// --- Keyboard ---

bool TFrameAvaldis::focusNextPrevChild(bool next)
{
    // Qt brings Tab and Shift+Tab here before keyPressEvent would see them. As long as the model
    // has a box to go to, the focus stays in the frame; otherwise it goes on to the next widget.
    if (hasFocus() && model_.TabToBox(next)) {
        cursorShown_ = true;
        UpdatePanelButtons();
        RedrawFormula(true);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TFrameAvaldis::keyPressEvent(QKeyEvent* event)
{
    // The caret stays lit while a key is down; keyReleaseEvent starts the blinking again.
    timer_->stop();
    cursorShown_ = true;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const TKeyModifiers modifiers{(mods & Qt::ShiftModifier) != 0, (mods & Qt::ControlModifier) != 0,
                                  (mods & Qt::AltModifier) != 0};
    const TEditorKey key = EditorKeyOf(event->key());
    // A key may confirm or cancel the edit, and the owner's handler may then destroy the frame
    // together with the model. The pointer is tested after each typed character and once more
    // before the members are used again.
    QPointer<TFrameAvaldis> alive(this);
    // KeyRefused fills this in while the key is handled. Without the reset OnKeyHandled would
    // report the refusal of an earlier key.
    keyRefusal_.clear();
    if (!model_.KeyDown(key, modifiers)) {
        for (const char32_t c : CharactersOf(*event)) {
            model_.TypeCharacter(c);
            if (alive.isNull()) {
                return;
            }
        }
    }
    if (alive.isNull()) {
        return;
    }
    UpdatePanelButtons();
    RedrawFormula(true);
    event->accept();
    if (OnKeyHandled) {
        OnKeyHandled(this, keyRefusal_);
    }
}

void TFrameAvaldis::keyReleaseEvent(QKeyEvent* event)
{
    timer_->start();
    event->accept();
}

// --- Mouse ---

void TFrameAvaldis::ImageMousePress(int x, int y)
{
    mouseX_ = x;
    mouseY_ = y;
    // The first press into an editor without the focus both focuses it and
    // puts the caret where it landed, so what is typed next goes there.
    if (!model_.Focused() || !hasFocus()) {
        FocusRichEdit();
    }
    // A frame that could not take the focus passes no press on to the model, so neither the caret
    // nor a drag starts there. The drag's start is kept in picture coordinates, as RedrawFormula
    // expects.
    if (model_.Focused()) {
        dragStartX_ = x;
        dragStartY_ = y;
        model_.MousePress(sheet_.Layout(), x - FrameInset, y - FrameInset);
        UpdatePanelButtons();
    }
    RedrawFormula(true);
}

void TFrameAvaldis::ImageMouseMove(int x, int y)
{
    mouseX_ = x;
    mouseY_ = y;
    if (model_.Dragging()) {
        model_.MouseMove(sheet_.Layout(), x - FrameInset, y - FrameInset);
        UpdatePanelButtons();
        RedrawFormula(true);
    }
}

void TFrameAvaldis::ImageMouseRelease()
{
    // The state has to be read before the release ends the drag. The redraw then removes the
    // dotted rectangle.
    const bool dragged = model_.Dragging();
    model_.MouseRelease();
    if (dragged) {
        RedrawFormula(false);
    }
}

void TFrameAvaldis::ImageDoubleClick()
{
    if (OnActivated) {
        OnActivated(this);
    }
}

// --- Marking, confirming and the owner's actions ---

bool TFrameAvaldis::MarkSelection()
{
    const bool marked = model_.MarkSelection();
    RedrawFormula(false);
    return marked;
}

void TFrameAvaldis::UnmarkSelection()
{
    model_.UnmarkSelection();
    RedrawFormula(false);
}

void TFrameAvaldis::MoveToMark(int delta)
{
    model_.MoveToMark(delta);
    RedrawFormula(false);
}

void TFrameAvaldis::ConfirmMarks()
{
    // This forward and the similar ones below use nothing of the frame after the call, so they
    // have no QPointer, unlike PanelCommandPressed.
    model_.ConfirmMarks();
}

void TFrameAvaldis::ConfirmConstraintEdit()
{
    model_.ConfirmConstraintEdit();
}

void TFrameAvaldis::RemoveEmptyBoxes()
{
    model_.RemoveEmptyBoxes();
}

void TFrameAvaldis::DoConstraintEditCancel()
{
    model_.DoConstraintEditCancel();
}

void TFrameAvaldis::DoConstraintEditHelp()
{
    model_.DoConstraintEditHelp();
}

void TFrameAvaldis::DoMarkCancel()
{
    model_.DoMarkCancel();
}

void TFrameAvaldis::DoMarkHelp()
{
    model_.DoMarkHelp();
}

void TFrameAvaldis::DoConstructPlus()
{
    model_.DoConstructPlus();
}

void TFrameAvaldis::DoConstructMinus()
{
    model_.DoConstructMinus();
}

void TFrameAvaldis::DoConstructHelp(bool log)
{
    model_.DoConstructHelp(log);
}

void TFrameAvaldis::SelectBox(int boxIndex, bool showError, bool focus)
{
    model_.SelectBox(boxIndex, showError, focus);
    RedrawFormula(true);
}

void TFrameAvaldis::ShowErrorPlace(const TAvaldis* expression, int index, int markStart, int markEnd,
                                   bool showError)
{
    model_.ShowErrorPlace(expression, index, markStart, markEnd, showError);
    RedrawFormula(true);
}

void TFrameAvaldis::SelectListedNode(const TAvaldis& expression, int index, bool showError)
{
    model_.SelectListedNode(expression, index, showError);
    RedrawFormula(true);
}

// --- Clipboard, undo and redo ---

void TFrameAvaldis::PasteText()
{
    UpdatePanelButtons();
    model_.PasteText();
}

void TFrameAvaldis::CopySelection()
{
    model_.CopySelection();
    UpdatePanelButtons();
}

void TFrameAvaldis::Undo()
{
    model_.Undo();
}

void TFrameAvaldis::Redo()
{
    model_.Redo();
}

// --- The button panel ---

bool TFrameAvaldis::NupudAttached() const
{
    // isHidden() asks about the panel itself. isVisible() would also be false while the window is
    // not shown yet, and FitSize would then leave out the panel's height.
    return nupud_ != nullptr && !nupud_->isHidden();
}

void TFrameAvaldis::UpdateEditAppearence()
{
    const int mode = model_.EditMode();
    // In the remaining modes an existing panel is hidden but kept, so nupud_ being set does not
    // mean that the panel shows. NupudAttached tells the two apart.
    if (IsAnyOf(mode, {0, 1, 3, 4, 5, 6})) {
        if (nupud_ == nullptr) {
            nupud_ = new TFrameNupud(this);
            nupud_->SetMode(mode);
            nupud_->move(0, pictureSize_.height());
            nupud_->show();
            // AlignNupud does nothing for a hidden panel, so it comes after show().
            AlignNupud();
            UpdatePanelButtons();
        } else {
            nupud_->show();
            AlignNupud();
        }
    } else if (nupud_ != nullptr) {
        nupud_->hide();
    }
    UpdateBoxButtons();
    if (nupud_ != nullptr) {
        using C = TFrameNupud::TCommand;
        if (IsAnyOf(mode, {1, 4, 6})) {
            nupud_->Button(C::Abi)->setEnabled(abiEnabledInput_);
            nupud_->Button(C::ConstrHelp)->setEnabled(abiEnabledInput_);
        } else if (mode == 3) {
            nupud_->Button(C::Abi)->setEnabled(abiEnabledSelect_);
            nupud_->Button(C::ConstrHelp)->setEnabled(true);
        } else {
            nupud_->Button(C::Abi)->setEnabled(true);
            nupud_->Button(C::ConstrHelp)->setEnabled(true);
        }
        nupud_->ApplyLanguageHints(mode);
    }
    // Showing or hiding the panel changes the height the frame needs, so the size is fitted last.
    FitSize();
}

void TFrameAvaldis::UpdateBoxButtons()
{
    if (nupud_ == nullptr) {
        return;
    }
    if (IsAnyOf(model_.EditMode(), {1, 4, 6})) {
        UpdatePanelButtons();
        nupud_->SetConstraintedButtons(model_.CurrentConstraintCode());
    } else {
        nupud_->SetConstraintedButtons(0);
    }
    // The model's button states are applied after the constraint buttons have been set, so the
    // order matters where both concern one button.
    UpdatePanelButtons();
}

void TFrameAvaldis::UpdatePanelButtons()
{
    if (nupud_ != nullptr) {
        nupud_->RefineButtons(model_.PanelButtonStates());
    }
}

void TFrameAvaldis::AlignNupud()
{
    if (!NupudAttached()) {
        return;
    }
    TMyScrollBox* box = TMyScrollBox::Enclosing(this);
    // The bar's value is used as an x inside the frame, which fits a frame standing directly in
    // the box's content but not one nested deeper.
    if (box == nullptr || parentWidget() != box->widget()) {
        return;
    }
    // Where the box is scrolled, also while its bar is still to be shown.
    const int left = box->horizontalScrollBar()->value();
    if (nupud_->x() != left) {
        nupud_->move(left, nupud_->y());
        // The panel's right edge counts in the frame's width: a panel 400 wide moved to 120 needs
        // a frame of at least 520.
        FitSize();
    }
}

void TFrameAvaldis::ApplyLanguageHints()
{
    if (nupud_ != nullptr) {
        nupud_->ApplyLanguageHints(model_.EditMode());
    }
}

void TFrameAvaldis::PanelButtonPressed(TPanelButton button)
{
    using B = TPanelButton;
    const int index = static_cast<int>(button);
    QPointer<TFrameAvaldis> alive(this);
    // The first EditorCommandCount buttons have the same numbers as the editor commands, so a cast
    // is enough. The two enumerations must be changed together.
    if (index < EditorCommandCount) {
        model_.ExecuteCommand(static_cast<TEditorCommand>(index));
    } else if (button == B::Comma) {
        model_.TypeCharacter(U',');
    } else if (index >= static_cast<int>(B::Digit0) && index <= static_cast<int>(B::Digit9)) {
        // The digit buttons must stand in order without gaps: Digit7 is 7 past Digit0 and types
        // U'0' + 7, which is '7'. The letters likewise take their place in PanelLetters from the
        // distance to LetterA.
        model_.TypeCharacter(static_cast<char32_t>(U'0' + (index - static_cast<int>(B::Digit0))));
    } else if (index >= static_cast<int>(B::LetterA) && index <= static_cast<int>(B::LetterZ)) {
        model_.TypeCharacter(static_cast<char32_t>(PanelLetters[static_cast<size_t>(index - static_cast<int>(B::LetterA))]));
    } else {
        switch (button) {
        case B::Space:
            model_.TypeCharacter(U' ');
            break;
        case B::Undo:
            model_.Undo();
            break;
        case B::Redo:
            model_.Redo();
            break;
        case B::Paste:
            model_.PasteText();
            break;
        case B::BackSpace:
            // These buttons go through KeyDown without modifiers, so they act like the plain key.
            model_.KeyDown(TEditorKey::BackSpace);
            break;
        case B::Delete:
            model_.KeyDown(TEditorKey::Delete);
            break;
        case B::UpArrow:
            model_.KeyDown(TEditorKey::Up);
            break;
        case B::DownArrow:
            model_.KeyDown(TEditorKey::Down);
            break;
        case B::LeftArrow:
            model_.KeyDown(TEditorKey::Left);
            break;
        case B::RightArrow:
            model_.KeyDown(TEditorKey::Right);
            break;
        case B::PrevBox:
        case B::NextBox:
            model_.MoveToBox(button == B::PrevBox ? TBoxDirection::Left : TBoxDirection::Right);
            break;
        default:
            break;
        }
    }
    if (alive.isNull()) {
        return;
    }
    cursorShown_ = true;
    // The click may have left the keyboard elsewhere, so it is taken back and typing can go on in
    // the formula.
    FocusRichEdit();
    UpdatePanelButtons();
    RedrawFormula(true);
}

void TFrameAvaldis::PanelCommandPressed(TFrameNupud::TCommand command)
{
    using C = TFrameNupud::TCommand;
    // Confirm, cancel and help can reach the owner's handlers, which may destroy the frame. Unlike
    // PanelButtonPressed this method does not take the focus back.
    QPointer<TFrameAvaldis> alive(this);
    switch (command) {
    case C::Margi:
        model_.MarkSelection();
        break;
    case C::DeMargi:
        model_.UnmarkSelection();
        break;
    case C::MargLeft:
        model_.MoveToMark(-1);
        break;
    case C::MargRight:
        model_.MoveToMark(+1);
        break;
    case C::Kinnita:
        model_.PressConfirm();
        break;
    case C::Katkesta:
        model_.PressCancel();
        break;
    case C::Abi:
        model_.PressHelp();
        break;
    case C::ConstrPlus:
        // The three Constr buttons do nothing outside the ConstructInput mode.
        if (model_.EditMode() == EditModes::ConstructInput) {
            model_.DoConstructPlus();
        }
        break;
    case C::ConstrMinus:
        if (model_.EditMode() == EditModes::ConstructInput) {
            model_.DoConstructMinus();
        }
        break;
    case C::ConstrHelp:
        if (model_.EditMode() == EditModes::ConstructInput) {
            model_.DoConstructHelp(true);
        }
        break;
    }
    if (!alive.isNull()) {
        RedrawFormula(false);
    }
}

// --- What the model asks of the window and tells the owner ---

void TFrameAvaldis::TextChanged()
{
    cursorShown_ = true;
    // The redraw comes before OnChange, so the owner finds the new picture and size. The owner's
    // handler is the last step, and nothing of the frame is used after it.
    RedrawFormula(true);
    KeepKeyNoteInItsBox();
    if (OnChange) {
        OnChange(this);
    }
}

void TFrameAvaldis::SelectionChanged()
{
    RedrawFormula(true);
    KeepKeyNoteInItsBox();
}

void TFrameAvaldis::FocusRequested()
{
    FocusRichEdit();
}

std::optional<std::string> TFrameAvaldis::ClipboardText()
{
    // No clipboard at all gives nullopt, while a clipboard that holds no text gives an empty
    // string.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return std::nullopt;
    }
    return clipboard->text().toStdString();
}

void TFrameAvaldis::CopyToClipboard(const std::string& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(QString::fromStdString(text));
    }
}

bool TFrameAvaldis::AskYesNo(const std::string& question)
{
    const TEditorDialogs& dialogs = EditorDialogs();
    // Without a dialog installed the answer is no.
    return dialogs.AskYesNo ? dialogs.AskYesNo(question) : false;
}

void TFrameAvaldis::ErrorMessage(const std::string& text, int waitSeconds)
{
    // The refused place is drawn before the message covers the window.
    RedrawFormula(false);
    const TEditorDialogs& dialogs = EditorDialogs();
    if (dialogs.ShowError) {
        dialogs.ShowError(text, waitSeconds);
    }
}

void TFrameAvaldis::KeyRefused(uint8_t code, char32_t key)
{
    keyRefusal_ = KeyRefusedText(code, key);
    // The box is part of the record, so the same key refused in two boxes is kept twice, but
    // repeating it in one box for the same reason adds nothing. After x, y and x again in one box
    // the list holds x and y, and the note names both.
    const TDroppedKey dropped{model_.BoxUnderSelection(), code, key};
    if (std::find(droppedKeys_.begin(), droppedKeys_.end(), dropped) == droppedKeys_.end()) {
        droppedKeys_.push_back(dropped);
    }
    if (!keyRefusal_.empty()) {
        // One note names every key the box dropped since the last confirmation.
        // Where another box takes one of them, it says how to reach it.
        std::vector<char32_t> keys;
        bool elsewhere = false;
        for (const TDroppedKey& earlier : droppedKeys_) {
            if (earlier.Box == dropped.Box) {
                keys.push_back(earlier.Key);
                // The model is asked until one of the keys is found to fit another box; one such
                // key is enough for the hint.
                elsewhere = elsewhere || model_.AnotherBoxTakes(earlier.Key);
            }
        }
        const std::string note = KeysRefusedText(code, keys);
        SetKeyNote(elsewhere ? note + ". " + AddedMsg(TAddedMsg::KeyOtherBox) : note, dropped.Box);
    }
}

void TFrameAvaldis::SetKeyNote(const std::string& note, int box)
{
    // The box is stored even when the text is the same, since the same note can now belong to
    // another box. The owner hears of changed text alone.
    keyNoteBox_ = box;
    if (note == keyNote_) {
        return;
    }
    keyNote_ = note;
    if (OnKeyNote) {
        OnKeyNote(this, keyNote_);
    }
}

void TFrameAvaldis::KeepKeyNoteInItsBox()
{
    // The note goes when the selection leaves its box, but the dropped keys stay on record.
    // Another refusal after coming back names the earlier ones too.
    if (!keyNote_.empty() && model_.BoxUnderSelection() != keyNoteBox_) {
        SetKeyNote(std::string(), -1);
    }
}

void TFrameAvaldis::ForgetDroppedKeys()
{
    droppedKeys_.clear();
    SetKeyNote(std::string(), -1);
}

void TFrameAvaldis::MarkRefused(const TMarkRefusal& refusal)
{
    if (OnMarkRefused) {
        OnMarkRefused(refusal);
    }
}

bool TFrameAvaldis::ConstraintEditConfirmed()
{
    // The handler reads the keys dropped since the last confirmation; the
    // next one is told of those dropped after this one.
    QPointer<TFrameAvaldis> alive(this);
    // Without a handler the edit counts as not accepted. The dropped keys are forgotten whatever
    // the answer, provided the handler has left the frame alive.
    const bool accepted = AfterConstraintEditConfirmAction ? AfterConstraintEditConfirmAction() : false;
    if (!alive.isNull()) {
        ForgetDroppedKeys();
    }
    return accepted;
}

void TFrameAvaldis::ConstraintEditHelp()
{
    if (AfterConstraintEditHelpAction) {
        AfterConstraintEditHelpAction();
    }
}

void TFrameAvaldis::ConstraintEditCancelled()
{
    QPointer<TFrameAvaldis> alive(this);
    if (AfterConstraintEditCancelAction) {
        AfterConstraintEditCancelAction();
    }
    if (!alive.isNull()) {
        ForgetDroppedKeys();
    }
}

void TFrameAvaldis::MarksConfirmed(std::unique_ptr<TAvaldis> expression)
{
    if (AfterMarkConfirmAction) {
        // The expression passes to the handler. With no handler set it is destroyed when this
        // method returns.
        AfterMarkConfirmAction(std::move(expression));
    }
}

void TFrameAvaldis::MarkHelp()
{
    if (AfterMarkHelpAction) {
        AfterMarkHelpAction();
    }
}

void TFrameAvaldis::MarkCancelled()
{
    if (AfterMarkCancelAction) {
        AfterMarkCancelAction();
    }
}

void TFrameAvaldis::ConstructPlus()
{
    if (AfterConstructPlus) {
        AfterConstructPlus();
    }
}

void TFrameAvaldis::ConstructMinus()
{
    if (AfterConstructMinus) {
        AfterConstructMinus();
    }
}

void TFrameAvaldis::ConstructHelp(bool log)
{
    if (AfterConstructHelp) {
        // The flag goes on to the owner unchanged; the panel's ConstrHelp button gives true.
        AfterConstructHelp(log);
    }
}

}  // namespace kolvik
