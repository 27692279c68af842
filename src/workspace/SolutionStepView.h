#pragma once

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace kolvik {

class TFrameAvaldis;
struct TSolutionStep;

// The four controls of one shown solution step in the solution box: the
// caption line above, and on the formula's axis the start sign, the step's
// formula editor and the end sign. The controls are children of the box's
// content widget and are named after the step number ("LabelLisaTekst3",
// "AvaldisEdit3", "LabelMarkAlguses3", "LabelMarkLopus3"). The view copies
// a step's fields into its controls; what the learner types is read back by
// the owner through the editor's events.
//
// An editor may be removed while one of its own buttons is being handled,
// so the controls are released with deleteLater.
class TSolutionStepView {
public:
    // Creates the controls hidden, the editor at -200,-200 until laid out.
    TSolutionStepView(QWidget* parent, int32_t stepNumber, bool questionOverSign);
    ~TSolutionStepView();
    TSolutionStepView(const TSolutionStepView&) = delete;
    TSolutionStepView& operator=(const TSolutionStepView&) = delete;

    // Copies the step into the controls: editor text, box codes, marks, edit
    // mode, help switches, signs and caption (only what differs is set, so the
    // caret and the undo history of an unchanged text stay).
    void Load(const TSolutionStep& step);
    // The caption line again in the current language (and the editor's hints).
    void ApplyLanguage(const TSolutionStep& step);
    void Show();

    // Places the controls with the caption's top-left at (left, top);
    // returns the bottom of the editor.
    int Place(int left, int top);

    TFrameAvaldis* Editor() const { return editor_; }
    QLabel* InfoLabel() const { return info_; }
    QLabel* StartLabel() const { return start_; }
    QLabel* EndLabel() const { return end_; }

    // True while Load changes the editor: its events come from the program.
    bool Loading() const { return loading_; }

private:
    QPointer<QLabel> info_;
    QPointer<QLabel> start_;
    QPointer<TFrameAvaldis> editor_;
    QPointer<QLabel> end_;
    bool loading_ = false;
};

}  // namespace kolvik
