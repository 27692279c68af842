#pragma once

#include <QObject>

#include <string>
#include <vector>

class QLabel;

namespace kolvik {

class TFrameAvaldis;
class TMyScrollBox;

// The steps of a solution preview in a scroll box, top down: each step's
// caption (none for the first) over its formula in a view-only editor. A
// preview may hold hundreds of steps, each a formula of thousands of
// characters, so a step's caption and editor are made and laid out only
// when the step comes into view (or next to it); a step not yet laid out
// takes the height of the last one laid out, and the steps below it move
// when its own height is known. The box's content is as tall as all steps.
class TPreviewSteps : public QObject {
public:
    struct TStep {
        std::string Caption;  // empty for the first step
        std::string Formula;
    };

    explicit TPreviewSteps(TMyScrollBox* box);
    ~TPreviewSteps() override;

    // Puts the steps in place of the ones shown, laying out those in view.
    void SetSteps(std::vector<TStep> steps);
    // Takes every step away.
    void Clear();
    // Lays out the steps that are in the box's view, and one more above and
    // below it.
    void LayOutVisible();

    int Count() const { return static_cast<int>(slots_.size()); }
    // The editor of a step; null while it is not laid out.
    TFrameAvaldis* Frame(int index) const;
    int LaidOutCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TSlot {
        TStep Step;
        int Top = 0;
        int Height = 0;  // known once laid out, else the estimate
        QLabel* Caption = nullptr;
        TFrameAvaldis* Frame = nullptr;
    };
    // Makes the step's caption and editor and moves the steps below by the
    // change of its height.
    void LayOut(int index);
    // The content's size: as wide as the widest step laid out, as tall as
    // all steps.
    void FitContent();
    int Bottom() const;

    TMyScrollBox* box_;
    std::vector<TSlot> slots_;
    int estimate_ = 0;  // the height of a step not laid out yet
    int width_ = 1;
    bool layingOut_ = false;
};

}  // namespace kolvik
