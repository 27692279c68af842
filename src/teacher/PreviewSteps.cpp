/*
 * Keeps a scrollable stack of formula steps cheap by building widgets lazily. SetSteps gives each
 * slot a position, measures the first two and assigns the rest an estimated height; from then on
 * scrolling, resizing or showing the viewport leads to LayOutVisible, which finds the slots in
 * view and calls LayOut on them. LayOut replaces the estimate with the real height and shifts what
 * lies below, so the slots stay stacked without gaps in index order, which the search in
 * LayOutVisible depends on. FitContent then brings the content widget to the resulting size.
 */
#include "teacher/PreviewSteps.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

constexpr int Margin = 2;
constexpr int CaptionGap = 2;  // under a caption
constexpr int StepGap = 6;     // under a step's editor

}  // namespace

TPreviewSteps::TPreviewSteps(TMyScrollBox* box) : QObject(box), box_(box)
{
    // Resizing the viewport can uncover steps without changing the scroll value, so the
    // valueChanged connection alone would miss them.
    box_->viewport()->installEventFilter(this);
    connect(box_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { LayOutVisible(); });
}

TPreviewSteps::~TPreviewSteps() = default;

void TPreviewSteps::Clear()
{
    // The widgets are children of the box's content widget, not of the slots, so dropping the
    // slots alone would leave them on screen.
    for (TSlot& slot : slots_) {
        delete slot.Caption;
        delete slot.Frame;
    }
    slots_.clear();
    estimate_ = 0;
    width_ = 1;
    FitContent();
}

void TPreviewSteps::SetSteps(std::vector<TStep> steps)
{
    Clear();
    slots_.resize(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        slots_[i].Step = std::move(steps[i]);
    // Tops are assigned in index order, each from the bottom of the slot before it. What LayOut
    // adds to the later tops in this loop is overwritten when their turn comes.
    int top = Margin;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].Top = top;
        // The first step and the second (the first with a caption) set the
        // estimate of the others.
        if (i < 2)
            LayOut(static_cast<int>(i));
        else
            slots_[i].Height = estimate_;
        top = slots_[i].Top + slots_[i].Height;
    }
    FitContent();
    box_->verticalScrollBar()->setValue(0);
    // Called explicitly because setValue emits nothing when the bar already stands at 0.
    LayOutVisible();
}

TFrameAvaldis* TPreviewSteps::Frame(int index) const
{
    // An index out of range also gives null, so callers need no check of their own.
    return index >= 0 && index < Count() ? slots_[static_cast<std::size_t>(index)].Frame : nullptr;
}

int TPreviewSteps::LaidOutCount() const
{
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const TSlot& slot) { return slot.Frame != nullptr; }));
}

void TPreviewSteps::LayOut(int index)
{
    TSlot& slot = slots_[static_cast<std::size_t>(index)];
    // A step is measured once; later calls for it change nothing.
    if (slot.Frame != nullptr)
        return;
    QWidget* content = box_->ContentWidget();
    int top = slot.Top;
    if (!slot.Step.Caption.empty()) {
        slot.Caption = new QLabel(ToQString(slot.Step.Caption), content);
        slot.Caption->move(Margin, top);
        slot.Caption->adjustSize();
        slot.Caption->show();
        top += slot.Caption->height() + CaptionGap;
        // QRect::right() is left + width - 1, hence the + 1. A caption 100 wide at x = 2 has
        // right() 101 and needs a content width of 104.
        width_ = std::max(width_, slot.Caption->geometry().right() + 1 + Margin);
    }
    slot.Frame = new TFrameAvaldis(content);
    slot.Frame->setObjectName(QString("FrameAvaldisLahendusSamm%1").arg(index));
    slot.Frame->SetText(slot.Step.Formula);
    slot.Frame->SetEditMode(2);
    slot.Frame->SetCursorShown(false);
    slot.Frame->move(Margin, top);
    slot.Frame->RedrawDetached();
    slot.Frame->show();
    top += slot.Frame->height() + StepGap;
    width_ = std::max(width_, slot.Frame->geometry().right() + 1 + Margin);
    const int height = top - slot.Top;
    // The old height is 0 when SetSteps measures the first two steps, and the estimate for a later
    // one.
    const int change = height - slot.Height;
    slot.Height = height;
    // SetSteps reads this after the second step and gives that height to every step from the third
    // on.
    estimate_ = height;
    if (change == 0)
        return;
    // The steps below move; when this one is above the view, so does the
    // view, so that what is shown stays where it was.
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < slots_.size(); ++i) {
        TSlot& below = slots_[i];
        below.Top += change;
        if (below.Caption != nullptr)
            below.Caption->move(below.Caption->x(), below.Caption->y() + change);
        if (below.Frame != nullptr)
            below.Frame->move(below.Frame->x(), below.Frame->y() + change);
    }
    // Subtracting the change gives the step's old bottom, which tells whether it lay wholly above
    // the view. With top 100, height going from 40 to 70 and scroll value 150, the old bottom is
    // 140, so the value becomes 180 and the same steps stay in sight. FitContent comes first so
    // that the content has its new height before the value moves.
    if (index + 1 < Count() && slot.Top + slot.Height - change <= box_->verticalScrollBar()->value()) {
        FitContent();
        box_->verticalScrollBar()->setValue(box_->verticalScrollBar()->value() + change);
    }
}

void TPreviewSteps::LayOutVisible()
{
    if (layingOut_ || slots_.empty())
        return;
    // LayOut may set the scroll value, and valueChanged calls back into this method; the flag
    // turns that nested call into a no-op and leaves the work to the loop below.
    layingOut_ = true;
    // Laying a step out may move the view (a step above it grew): then the
    // steps in view are sought again.
    for (int round = 0; round < 8; ++round) {
        const int viewTop = box_->verticalScrollBar()->value();
        const int viewBottom = viewTop + box_->viewport()->height();
        // Finds the first step whose bottom lies below the top edge of the view. With bottoms 50,
        // 100 and 150 and a view top of 100 that is the third, as a step ending exactly at the
        // edge is not visible.
        auto first = std::upper_bound(slots_.begin(), slots_.end(), viewTop,
                                      [](int y, const TSlot& slot) { return y < slot.Top + slot.Height; });
        int from = static_cast<int>(first - slots_.begin());
        int to = from;
        while (to < Count() && slots_[static_cast<std::size_t>(to)].Top < viewBottom)
            ++to;
        // Widens the half-open range by one step on either side, clamped to the existing steps.
        from = std::max(0, from - 1);
        to = std::min(Count(), to + 1);
        // A round that finds every step in range already laid out ends the loop; otherwise eight
        // rounds are the limit.
        bool laid = false;
        for (int i = from; i < to; ++i) {
            if (slots_[static_cast<std::size_t>(i)].Frame == nullptr) {
                LayOut(i);
                laid = true;
            }
        }
        FitContent();
        if (!laid)
            break;
    }
    layingOut_ = false;
}

int TPreviewSteps::Bottom() const { return slots_.empty() ? 0 : slots_.back().Top + slots_.back().Height; }

void TPreviewSteps::FitContent()
{
    const QSize size(width_, std::max(1, Bottom() + Margin));
    if (box_->ContentWidget()->size() != size)
        box_->ContentWidget()->resize(size);
}

bool TPreviewSteps::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class returns false, so the viewport still handles it.
    if (watched == box_->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        LayOutVisible();
    return QObject::eventFilter(watched, event);
}

}  // namespace kolvik
