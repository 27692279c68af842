/*
 * Runs queued works one at a time on a single thread: Start appends under the mutex and signals,
 * and Run takes from the front.
 */
#include "workspace/OpeningThread.h"

#include <utility>

namespace kolvik {

TOpeningThread& TOpeningThread::Instance()
{
    static TOpeningThread thread;
    return thread;
}

TOpeningThread::TOpeningThread() : thread_([this] { Run(); }) {}

TOpeningThread::~TOpeningThread()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    handedOver_.notify_one();
    thread_.join();
}

void TOpeningThread::Start(std::function<void()> work)
{
    {
        const std::lock_guard lock(mutex_);
        works_.push_back(std::move(work));
    }
    handedOver_.notify_one();
}

void TOpeningThread::Run()
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            // The condition is checked before sleeping, so a work queued before the thread got
            // here is not missed.
            handedOver_.wait(lock, [this] { return ending_ || !works_.empty(); });
            if (works_.empty())
                return;  // the program ends, and every work has run
            work = std::move(works_.front());
            works_.pop_front();
        }
        // Called with the mutex released, so Start can queue more meanwhile.
        work();
    }
}

}  // namespace kolvik
