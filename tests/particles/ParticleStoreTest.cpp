// The growable array and the structure-of-arrays particle store.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "particles/MemoryAllocation.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemParticlesTempData.h"
#include "particles/dynamic_array.h"

using engine::Color4B;
using engine::Vec3;
using namespace QLP;

namespace {

// A particle whose every attribute is derived from k, so two particles never agree.
ParticleSystemParticle MakeParticle(float k) {
    // Fields use different multiples of k, so a value that lands in the wrong array shows up: k =
    // 3 gives rotation 60, size 120, lifetime 150 and start lifetime 180.
    ParticleSystemParticle p;
    p.position = Vec3(k, k + 0.1f, k + 0.2f);
    p.velocity = Vec3(10 * k, 1, 2);
    p.animatedVelocity = Vec3(7, 7, 7); // never taken by AddParticle
    p.axisOfRotation = Vec3(0, 0, k);
    p.rotation = 20 * k;
    p.rotationalSpeed = 30 * k;
    p.size = 40 * k;
    p.color = Color4B(uint8_t(k), 2, 3, 4);
    p.randomSeed = uint32_t(1000 + k);
    p.lifetime = 50 * k;
    p.startLifetime = 60 * k;
    // Set to non-zero values so that a test can see AddParticle start the stored accumulators at
    // zero instead of copying these.
    p.emitAccumulator[0] = 0.5f;
    p.emitAccumulator[1] = 0.25f;
    return p;
}

// Appends n particles with k = first, first + 1, and so on, after any already there: Fill(store,
// 3, 5) adds k = 5, 6 and 7.
void Fill(ParticleSystemParticles& store, int n, float first) {
    for (int i = 0; i < n; ++i) {
        const ParticleSystemParticle p = MakeParticle(first + i);
        store.AddParticle(&p);
    }
}

// Unpacks the whole store and returns a copy of one record, so a record read earlier stays valid
// as an expected value after the store changes. The index must be below array_size().
ParticleSystemParticle Read(const ParticleSystemParticles& store, int i) {
    std::vector<ParticleSystemParticle> all(store.array_size());
    store.CopyToArrayAOS(all.data(), static_cast<int>(all.size()));
    return all[static_cast<size_t>(i)];
}

// Leaves out the animated velocity, which AddParticle resets, and the axis, rotational speed and
// accumulators, which have storage only when switched on. Tests that need those compare them
// directly.
void ExpectSameCore(const ParticleSystemParticle& a, const ParticleSystemParticle& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.velocity, b.velocity);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.randomSeed, b.randomSeed);
    EXPECT_EQ(a.lifetime, b.lifetime);
    EXPECT_EQ(a.startLifetime, b.startLifetime);
}

} // namespace

// Growth adds no spare room: after each push the capacity equals the size, so filling one element
// at a time reallocates each time.
TEST(DynamicArray, GrowsToExactlyTheCountAskedFor) {
    dynamic_array<int> a;
    for (int i = 0; i < 5; ++i) {
        a.push_back(i);
        EXPECT_EQ(a.capacity(), a.size());
    }
    a.resize_uninitialized(2);
    EXPECT_EQ(a.capacity(), 5u); // shrinking keeps the storage
    // Two elements in storage for five leave room, so the insert only shifts the 1 up and the
    // capacity stays.
    a.insert(a.begin() + 1, 9);
    EXPECT_EQ(a.capacity(), 5u);
    EXPECT_EQ((std::vector<int>(a.begin(), a.end())), (std::vector<int>{0, 9, 1}));
    a.erase(a.begin(), a.begin() + 2);
    EXPECT_EQ((std::vector<int>(a.begin(), a.end())), (std::vector<int>{1}));
}

TEST(DynamicArray, ExternalStorageIsCopiedBeforeItGrowsAndNeverFreed) {
    // This block is on the stack, so an array that tried to free or reallocate it would corrupt
    // the heap.
    int block[3] = {4, 5, 6};
    dynamic_array<int> a;
    // Gives the array storage of its own first, so taking the external range has to replace an
    // owned block; the 1 does not appear in the result.
    a.push_back(1);
    a.assign_external(block, block + 3);
    EXPECT_FALSE(a.owns_data());
    EXPECT_EQ(a.capacity(), 3u);
    EXPECT_EQ(a.data(), block);
    a[0] = 40; // a view writes through
    EXPECT_EQ(block[0], 40);
    // The view's capacity is exactly its three elements, so this push cannot fit. The contents,
    // including the 40 written through the view, move to owned storage for four.
    a.push_back(7);
    EXPECT_TRUE(a.owns_data());
    EXPECT_EQ(a.capacity(), 4u);
    EXPECT_NE(a.data(), block);
    EXPECT_EQ((std::vector<int>(a.begin(), a.end())), (std::vector<int>{40, 5, 6, 7}));
    // After the move the block is no longer reached through the array, so its second element keeps
    // 5.
    a[1] = 50;
    EXPECT_EQ(block[1], 5);
}

TEST(DynamicArray, CopiesOwnTheirStorage) {
    float block[2] = {1, 2};
    dynamic_array<float> view;
    view.assign_external(block, block + 2);
    // Copying a view copies the elements, not the pointer, so the copy may outlive the block and
    // can be changed on its own.
    dynamic_array<float> copy(view);
    EXPECT_TRUE(copy.owns_data());
    copy[0] = 9;
    EXPECT_EQ(block[0], 1);
}

TEST(MallocInternal, AlignsTheBlock) {
    for (size_t alignment : {4u, 16u, 64u}) {
        // 252 bytes, the size of three packed records, is a multiple of 4 but not of 16 or 64, so
        // the alignment cannot follow from the size.
        void* block = malloc_internal(84 * 3, alignment);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u);
        // Callers release the block with std::free, so malloc_internal must return a pointer that
        // free accepts, not an aligned address inside a larger block.
        std::free(block);
    }
}

TEST(ParticleSystemParticles, PackedRecordIs84Bytes) {
    // Nine floats for position and the two velocities, seven 4-byte values from rotation to start
    // lifetime, an axis of 12 bytes and two accumulators: 36 + 28 + 12 + 8 = 84. Optional parts
    // count whether or not a store uses them.
    EXPECT_EQ(ParticleSystemParticles::GetParticleSize(), 84u);
}

TEST(ParticleSystemParticles, AddParticleToAnEmptyStoreStartsItsAnimatedVelocityAtZero) {
    ParticleSystemParticles store;
    store.SetUsesEmitAccumulator(2);
    Fill(store, 1, 3);
    ASSERT_EQ(store.array_size(), 1u);
    const ParticleSystemParticle p = Read(store, 0);
    ExpectSameCore(p, MakeParticle(3));
    // The record passed in carries (7, 7, 7) here and 0.5 and 0.25 in its accumulators; a new
    // particle starts with zeros in both places.
    EXPECT_EQ(p.animatedVelocity, Vec3(0, 0, 0));
    EXPECT_EQ(store.emitAccumulator[0][0], 0);
    EXPECT_EQ(store.emitAccumulator[1][0], 0);
    // Optional arrays not switched on stay empty.
    EXPECT_EQ(store.axisOfRotation.size(), 0u);
    EXPECT_EQ(store.rotationalSpeed.size(), 0u);
}

TEST(ParticleSystemParticles, AxisOfRotationStartsAlongYAndFollowsResizes) {
    ParticleSystemParticles store;
    Fill(store, 3, 1);
    // Switched on with three particles present, so the array must be sized and filled at once. A
    // zero vector would be no usable axis, hence the default along Y.
    store.SetUsesAxisOfRotation();
    ASSERT_EQ(store.axisOfRotation.size(), 3u);
    for (const Vec3& axis : store.axisOfRotation)
        EXPECT_EQ(axis, Vec3(0, 1, 0));
    // The array has to stay as long as the others. Only the old elements are checked afterwards;
    // what the two new slots hold is not specified here.
    store.array_resize(5);
    EXPECT_EQ(store.axisOfRotation.size(), 5u);
    EXPECT_EQ(store.axisOfRotation[2], Vec3(0, 1, 0));
    store.SetUsesRotationalSpeed();
    ASSERT_EQ(store.rotationalSpeed.size(), 5u);
    for (float speed : store.rotationalSpeed)
        EXPECT_EQ(speed, 0);
}

TEST(ParticleSystemParticles, ShrinkingKeepsTheFirstParticlesAndTheCapacity) {
    ParticleSystemParticles store;
    // Growing and then emptying the store leaves it with storage but no particles, so the fill
    // that follows starts from reused memory.
    store.array_resize(4);
    store.array_resize(0);
    Fill(store, 4, 1);
    const size_t capacity = store.position.capacity();
    store.array_resize(2);
    EXPECT_EQ(store.array_size(), 2u);
    EXPECT_EQ(store.position.capacity(), capacity);
    ExpectSameCore(Read(store, 0), MakeParticle(1));
    ExpectSameCore(Read(store, 1), MakeParticle(2));
}

TEST(ParticleSystemParticles, SmallerAccumulatorCountOnlyLowersTheNumberInUse) {
    ParticleSystemParticles store;
    Fill(store, 2, 1);
    store.SetUsesEmitAccumulator(2);
    store.emitAccumulator[1][0] = 3;
    // Lowering the count keeps the second array and its length in step with the two particles;
    // only numEmitAccumulators tells which arrays are in use.
    store.SetUsesEmitAccumulator(1);
    EXPECT_EQ(store.numEmitAccumulators, 1);
    EXPECT_EQ(store.emitAccumulator[1].size(), 2u);
    // The request is cut to two, and the 3 stored before must not come back when the second
    // accumulator is used again.
    store.SetUsesEmitAccumulator(5); // at most two exist
    EXPECT_EQ(store.numEmitAccumulators, 2);
    EXPECT_EQ(store.emitAccumulator[1][0], 0); // switched on again: zeroed
}

TEST(ParticleSystemParticles, SwapAndAssignMoveWholeParticles) {
    ParticleSystemParticles store;
    // The optional arrays are switched on before the fill so that AddParticle stores each
    // particle's axis and rotational speed, which the swap must then carry along.
    store.SetUsesAxisOfRotation();
    store.SetUsesRotationalSpeed();
    Fill(store, 3, 1);
    const ParticleSystemParticle first = Read(store, 0), third = Read(store, 2);
    // Swapping a slot with itself must leave the particle whole.
    store.element_swap(1, 1);
    ExpectSameCore(Read(store, 1), MakeParticle(2));
    store.element_swap(0, 2);
    ExpectSameCore(Read(store, 0), third);
    ExpectSameCore(Read(store, 2), first);
    EXPECT_EQ(store.rotationalSpeed[0], third.rotationalSpeed);
    EXPECT_EQ(store.axisOfRotation[2], first.axisOfRotation);
    // The destination index comes first: slot 1 receives slot 0, which has held the former third
    // particle since the swap.
    store.element_assign(1, 0);
    ExpectSameCore(Read(store, 1), third);
}

// Where each part of an external block lies, in multiples of the particle count, as the
// renderer lays its blocks out; -1 for a part the store does not use.
TEST(ParticleSystemParticles, ExternalBlockGrownIntoOwnedStorageLeavesTheBlockAlone) {
    // An unused part takes no room and those after it move up: without rotational speed, size
    // starts at 40 rather than 44. With three particles, velocity at 12 lies 36 bytes into the
    // block.
    struct Row {
        const char* name;
        bool rotationalSpeed, axis;
        int accumulators;
        int position, velocity, animated, rotation, speed, size, color, seed, life, start, axisAt, acc0, acc1;
    } rows[] = {
        {"every part", true, true, 2, 0, 12, 24, 36, 40, 44, 48, 52, 56, 60, 64, 76, 80},
        {"no optional part", false, false, 0, 0, 12, 24, 36, -1, 40, 44, 48, 52, 56, -1, -1, -1},
        {"axis and one accumulator", false, true, 1, 0, 12, 24, 36, -1, 40, 44, 48, 52, 56, 60, 72, -1},
    };
    constexpr int n = 3;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ParticleSystemParticles store;
        // The switches must be set before the block is assigned, because they decide where each
        // later part begins.
        if (row.rotationalSpeed) store.SetUsesRotationalSpeed();
        if (row.axis) store.SetUsesAxisOfRotation();
        store.SetUsesEmitAccumulator(row.accumulators);

        // Sized for full records, 252 bytes, even in the row whose parts take only 60 × 3 = 180.
        const size_t bytes = n * ParticleSystemParticles::GetParticleSize();
        unsigned char* block = static_cast<unsigned char*>(malloc_internal(bytes, 16));
        // Since 7 is odd, the 252 byte values are all different, so a part read from the wrong
        // place shows. The floats made from them are compared with ==, so a pattern that formed a
        // NaN would fail even on a correct copy.
        for (size_t i = 0; i < bytes; ++i)
            block[i] = static_cast<unsigned char>(i * 7 + 1);
        std::vector<unsigned char> before(block, block + bytes);
        store.array_assign_external(block, n);

        auto at = [&](int offset) { return static_cast<const void*>(block + offset * n); };
        EXPECT_EQ(static_cast<const void*>(store.position.data()), at(row.position));
        EXPECT_EQ(static_cast<const void*>(store.velocity.data()), at(row.velocity));
        EXPECT_EQ(static_cast<const void*>(store.animatedVelocity.data()), at(row.animated));
        EXPECT_EQ(static_cast<const void*>(store.rotation.data()), at(row.rotation));
        if (row.speed >= 0) {
            EXPECT_EQ(static_cast<const void*>(store.rotationalSpeed.data()), at(row.speed));
        }
        EXPECT_EQ(static_cast<const void*>(store.size.data()), at(row.size));
        EXPECT_EQ(static_cast<const void*>(store.color.data()), at(row.color));
        EXPECT_EQ(static_cast<const void*>(store.randomSeed.data()), at(row.seed));
        EXPECT_EQ(static_cast<const void*>(store.lifetime.data()), at(row.life));
        EXPECT_EQ(static_cast<const void*>(store.startLifetime.data()), at(row.start));
        if (row.axisAt >= 0) {
            EXPECT_EQ(static_cast<const void*>(store.axisOfRotation.data()), at(row.axisAt));
        }
        if (row.acc0 >= 0) {
            EXPECT_EQ(static_cast<const void*>(store.emitAccumulator[0].data()), at(row.acc0));
        }
        if (row.acc1 >= 0) {
            EXPECT_EQ(static_cast<const void*>(store.emitAccumulator[1].data()), at(row.acc1));
        }
        EXPECT_FALSE(store.position.owns_data());

        // Records the contents while the store still views the block, as the expected values for
        // the same particles after they have moved to owned storage.
        const std::vector<ParticleSystemParticle> viewed = [&] {
            std::vector<ParticleSystemParticle> all(n);
            store.CopyToArrayAOS(all.data(), n);
            return all;
        }();
        Fill(store, 1, 9); // grows every array past the view
        EXPECT_TRUE(store.position.owns_data());
        EXPECT_TRUE(store.startLifetime.owns_data());
        ASSERT_EQ(store.array_size(), 4u);
        for (int i = 0; i < n; ++i)
            ExpectSameCore(Read(store, i), viewed[static_cast<size_t>(i)]);
        store.position[0] = Vec3(-1, -1, -1);
        // The whole block is compared, unused parts included, so neither the growth nor the write
        // just made may have touched it.
        EXPECT_EQ(0, std::memcmp(before.data(), block, bytes));
        // The store never took ownership, so the block is freed here. That has to wait until the
        // arrays have left it and the last comparison is done.
        std::free(block);
    }
}

TEST(ParticleSystemParticles, PreallocatedMergeCopiesIntoItsPlace) {
    struct Row {
        const char* name;
        bool axis, accumulators;
    } rows[] = {
        {"core attributes only", false, false},
        {"with axes", true, false},
        {"with accumulators", false, true},
        {"with both", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ParticleSystemParticles src, dst;
        // Both stores have all the optional arrays, so the two flags alone decide whether axes and
        // accumulators are copied.
        for (ParticleSystemParticles* s : {&src, &dst}) {
            s->SetUsesAxisOfRotation();
            s->SetUsesRotationalSpeed();
            s->SetUsesEmitAccumulator(2);
        }
        Fill(src, 2, 10);
        src.axisOfRotation[0] = src.axisOfRotation[1] = Vec3(1, 0, 0);
        // Set after the fill, since AddParticle starts accumulators at zero. The two values sit at
        // different particles and different accumulators, so a mixed-up index is noticed.
        src.emitAccumulator[0][1] = 0.75f;
        src.emitAccumulator[1][0] = 0.5f;
        Fill(dst, 4, 1);
        // Overwrites slots 1 and 2 with the two source particles and leaves the count at 4. The
        // destination does not grow, so offset plus source count, here 3, must fit within its
        // size.
        dst.array_merge_preallocated(src, 1, row.axis, row.accumulators);
        ASSERT_EQ(dst.array_size(), 4u);
        ExpectSameCore(Read(dst, 0), MakeParticle(1));
        ExpectSameCore(Read(dst, 1), MakeParticle(10));
        ExpectSameCore(Read(dst, 2), MakeParticle(11));
        ExpectSameCore(Read(dst, 3), MakeParticle(4));
        // No flag governs the rotational speed: it is copied in all four rows, here 30 × 11 = 330.
        EXPECT_EQ(dst.rotationalSpeed[2], MakeParticle(11).rotationalSpeed);
        // With the flag off the destination keeps its own axis, (0, 0, 2) for k = 2.
        EXPECT_EQ(dst.axisOfRotation[1], row.axis ? Vec3(1, 0, 0) : MakeParticle(2).axisOfRotation);
        // Source particle 1 lands in slot 1 + 1 = 2, and source particle 0 in slot 1.
        EXPECT_EQ(dst.emitAccumulator[0][2], row.accumulators ? 0.75f : 0.0f);
        EXPECT_EQ(dst.emitAccumulator[1][1], row.accumulators ? 0.5f : 0.0f);
    }
}

TEST(ParticleSystemParticles, MergeOfAnEmptySourceChangesNothing) {
    ParticleSystemParticles src, dst;
    Fill(dst, 2, 1);
    // Both flags are on although neither store has those optional arrays, so an empty source must
    // not lead to any access to them.
    dst.array_merge_preallocated(src, 0, true, true);
    ASSERT_EQ(dst.array_size(), 2u);
    ExpectSameCore(Read(dst, 0), MakeParticle(1));
}

TEST(ParticleSystemParticles, AssignCopiesCountAndContents) {
    ParticleSystemParticles src, dst;
    src.SetUsesRotationalSpeed();
    dst.SetUsesRotationalSpeed();
    Fill(src, 3, 5);
    Fill(dst, 1, 1);
    // The destination grows from one particle to three and its former particle is replaced, not
    // kept in front.
    dst.array_assign(src);
    ASSERT_EQ(dst.array_size(), 3u);
    for (int i = 0; i < 3; ++i)
        ExpectSameCore(Read(dst, i), MakeParticle(5.0f + i));
    EXPECT_EQ(dst.rotationalSpeed[2], MakeParticle(7).rotationalSpeed);
}

TEST(ParticleSystemParticles, LerpBlendsMotionAndLifetimeOnly) {
    ParticleSystemParticles a, b, out;
    for (ParticleSystemParticles* s : {&a, &b, &out})
        s->SetUsesRotationalSpeed();
    Fill(a, 1, 0);
    Fill(b, 1, 4);
    // The output already holds one particle, matching the inputs, with values far from both, so
    // fields the blend leaves alone can be recognised afterwards.
    Fill(out, 1, 100);
    // AddParticle does not take an animated velocity, so the two ends of this blend are written
    // straight into the arrays.
    a.animatedVelocity[0] = Vec3(0, 0, 0);
    b.animatedVelocity[0] = Vec3(8, 0, 0);
    // A factor of 0.25 goes a quarter of the way from a to b. With k = 0 and 4, velocity is 0.25 ×
    // 40 = 10, rotation 0.25 × 80 = 20 and lifetime 0.25 × 200 = 50.
    ParticleSystemParticles::array_lerp(out, a, b, 0.25f);
    ASSERT_EQ(out.array_size(), 1u);
    EXPECT_FLOAT_EQ(out.position[0].x, 1.0f);
    EXPECT_FLOAT_EQ(out.velocity[0].x, 10.0f);
    EXPECT_FLOAT_EQ(out.animatedVelocity[0].x, 2.0f);
    EXPECT_FLOAT_EQ(out.rotation[0], 20.0f);
    EXPECT_FLOAT_EQ(out.rotationalSpeed[0], 30.0f);
    EXPECT_FLOAT_EQ(out.lifetime[0], 50.0f);
    EXPECT_EQ(out.size[0], MakeParticle(100).size); // not blended
    EXPECT_EQ(out.startLifetime[0], MakeParticle(100).startLifetime);
}

TEST(ParticleSystemParticles, PackedRecordsRoundTrip) {
    ParticleSystemParticles store;
    store.SetUsesAxisOfRotation();
    store.SetUsesRotationalSpeed();
    store.SetUsesEmitAccumulator(2);
    // Sized before the copy, so that the two records go into slots that exist.
    store.array_resize(2);
    const ParticleSystemParticle records[2] = {MakeParticle(1), MakeParticle(2)};
    // Unlike AddParticle, this keeps the animated velocity and the accumulators. The byte
    // comparison below covers them, which is why every optional array is switched on: a field
    // without an array could not be restored.
    store.CopyFromArrayAOS(records, 2);
    ParticleSystemParticle back[2];
    store.CopyToArrayAOS(back, 2);
    EXPECT_EQ(0, std::memcmp(records, back, sizeof records));
}

TEST(ParticleSystemParticlesTempData, SwapExchangesColourSizeAndFrame) {
    Color4B colors[2] = {Color4B(1, 1, 1, 1), Color4B(2, 2, 2, 2)};
    float sizes[2] = {1, 2};
    float frames[2] = {3, 4};
    ParticleSystemParticlesTempData data;
    EXPECT_EQ(data.color, nullptr);
    EXPECT_EQ(data.particleCount, 0);
    // The structure only points at the caller's arrays, so its swaps show up directly in colors,
    // sizes and frames.
    data.color = colors;
    data.size = sizes;
    data.particleCount = 2;
    // sheetIndex has not been set yet, so the swap has to work for colour and size without any
    // frames.
    data.element_swap(0, 1);
    EXPECT_EQ(colors[0], Color4B(2, 2, 2, 2));
    EXPECT_EQ(sizes[0], 2);
    data.sheetIndex = frames;
    // The second swap puts colours and sizes back in their first order, while the frames, attached
    // only now, are exchanged once: frames[0] is 4 and sizes[0] is 1 again.
    data.element_swap(0, 1);
    EXPECT_EQ(frames[0], 4);
    EXPECT_EQ(sizes[0], 1);
}
