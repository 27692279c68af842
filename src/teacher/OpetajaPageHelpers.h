#pragma once

// Small helpers shared by the pages of the teacher window.
#include <QApplication>
#include <QScrollArea>
#include <QString>

#include <string>
#include <vector>

#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik::opetaja {

inline QString QMsg(std::ptrdiff_t index) { return ToQString(Msg(index)); }
inline std::string TextAt(const std::vector<std::string>& table, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)]
                                                                        : std::string();
}

inline TMyScrollBox* NewFormulaBox(QWidget* parent, const char* name, int height)
{
    auto* box = new TMyScrollBox(parent);
    box->setObjectName(name);
    box->setMinimumHeight(height);
    box->setFrameShape(QFrame::StyledPanel);
    return box;
}

inline TFrameAvaldis* NewFormula(TMyScrollBox* box, const char* name, int mode)
{
    auto* frame = new TFrameAvaldis(box->ContentWidget());
    frame->setObjectName(name);
    frame->move(2, 2);
    frame->SetEditMode(mode);
    frame->RedrawFormula(false);
    box->FitContent(2);
    return frame;
}

// Gives the page's first input in the Tab order the focus, unless the focus
// is in the page already. The page's scroll area is a container, not an input.
inline void FocusPageStart(QWidget* page)
{
    const QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && page->isAncestorOf(focused))
        return;
    for (QWidget* w = page->nextInFocusChain(); w != nullptr && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || qobject_cast<QScrollArea*>(w) != nullptr)
            continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Shows a text in a view-only formula of a scroll box, without a caret.
inline void ShowInView(TFrameAvaldis* frame, TMyScrollBox* box, const std::string& text)
{
    frame->SetText(text);
    frame->SetCursorShown(false);
    frame->RedrawDetached();
    box->FitContent(2);
}

// The parameter template of the page's task; empty when the expression does
// not parse or no type is chosen.
inline TParamTemplate PageTemplate(int32_t type, const std::string& expression)
{
    if (type < 0 || expression.empty())
        return {};
    try {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(expression);
        if (!tree)
            return {};
        return TProblem::ParamTemplate(type, tree.get());
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace kolvik::opetaja
