#pragma once
// A fixed ring of records: the latest N pushed, oldest first. Its slots are made once, with
// the ring; a push reuses the oldest slot when the ring is full, so keeping a record
// allocates nothing.

#include <cstddef>
#include <memory>

namespace soundengine {

template <class Record, size_t N> class RecordRing {
public:
    RecordRing() : _slots(new Record[N]) {}

    // The slot of a new latest record, still holding whatever it held before.
    Record& push() {
        if (_count < N) return _slots[(_first + _count++) % N];
        Record& slot = _slots[_first];
        _first = (_first + 1) % N;
        return slot;
    }
    void clear() { _first = _count = 0; }

    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    // 0 is the oldest kept record.
    const Record& operator[](size_t i) const { return _slots[(_first + i) % N]; }

private:
    std::unique_ptr<Record[]> _slots;
    size_t _first = 0;
    size_t _count = 0;
};

} // namespace soundengine
