#pragma once
// The engine's own thread: it makes the end-of-event and bank callbacks and runs the
// asynchronous bank work, in the order they were queued.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace soundengine {

class CallbackThread {
public:
    static CallbackThread& instance(); // started on first use, lives as long as the process

    void post(std::function<void()> task);
    // Queues the tasks and returns once they (and everything queued before) have run.
    void runAndWait(std::vector<std::function<void()>> tasks);
    // Returns once the queue is empty and nothing runs, also work queued by the tasks.
    void drain();
    std::thread::id id() const { return _thread.get_id(); }
    bool isCurrent() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    CallbackThread();
    void loop();
    void waitFor(uint64_t ticket);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<std::function<void()>> _queue;
    uint64_t _queued = 0;
    uint64_t _finished = 0;
    std::thread _thread;
};

} // namespace soundengine
