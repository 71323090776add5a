/*
 * Runs queued tasks one after another on a single worker thread and lets callers wait by number.
 * Queuing a task raises `_queued` and finishing one raises `_finished`, both under `_mutex`. The
 * queue is first in, first out, so once `_finished` reaches a ticket read from `_queued`, that
 * task and those before it have run.
 */
#include "CallbackThread.h"

namespace soundengine {

CallbackThread& CallbackThread::instance() {
    // Never destroyed: the thread waits for work until the process ends.
    static CallbackThread* thread = new CallbackThread();
    return *thread;
}

CallbackThread::CallbackThread() : _thread([this] { loop(); }) {}

void CallbackThread::post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(task));
        ++_queued;
    }
    _wake.notify_one();
}

void CallbackThread::runAndWait(std::vector<std::function<void()>> tasks) {
    if (isCurrent()) { // called back into from a callback: run in place rather than wait on itself
        for (auto& t : tasks)
            t();
        return;
    }
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto& t : tasks)
            _queue.push_back(std::move(t));
        _queued += tasks.size();
        ticket = _queued;
    }
    _wake.notify_one();
    waitFor(ticket);
}

void CallbackThread::drain() {
    // The running task counts as finished only after it returns, so waiting here for itself would
    // never end.
    if (isCurrent()) return;
    // Tasks may queue more while this waits, so the count is read again until both agree.
    for (;;) {
        uint64_t ticket;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            ticket = _queued;
            if (_finished == ticket) return;
        }
        waitFor(ticket);
    }
}

void CallbackThread::waitFor(uint64_t ticket) {
    std::unique_lock<std::mutex> lock(_mutex);
    _done.wait(lock, [&] { return _finished >= ticket; });
}

void CallbackThread::loop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [&] { return !_queue.empty(); });
            task = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs without the lock, so a task may itself post work.
        if (task) task();
        {
            std::lock_guard<std::mutex> lock(_mutex);
            ++_finished;
        }
        _done.notify_all();
    }
}

} // namespace soundengine
