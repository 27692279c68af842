#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kolvik {

// The program's opening thread, which runs the long works of both programs
// (TFormProgress::RunWork): one thread kept while the program runs, so that
// what a thread keeps for itself (freed expression nodes for the next ones)
// stays in use instead of being lost with a thread of each work. The works
// run one after another, in the order they were handed over. A work is
// handed over under a standard lock, so that everything the windows' thread
// wrote before the hand-over comes before the work in the standard's memory
// model, where a checker of the threads (which sees none of the toolkit's
// own locks) sees it too; the work tells its end itself.
class TOpeningThread {
public:
    // The one thread, started when first asked for and ended with the
    // program.
    static TOpeningThread& Instance();
    ~TOpeningThread();
    TOpeningThread(const TOpeningThread&) = delete;
    TOpeningThread& operator=(const TOpeningThread&) = delete;

    // Hands `work` over; it runs when the works handed over before it have
    // run. It may throw nothing.
    void Start(std::function<void()> work);

private:
    TOpeningThread();
    void Run();

    std::mutex mutex_;
    std::condition_variable handedOver_;
    std::deque<std::function<void()>> works_;
    bool ending_ = false;
    std::thread thread_;  // last: started once the rest is made
};

}  // namespace kolvik
