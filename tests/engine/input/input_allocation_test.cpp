// A frame of input in steady state must not touch the heap: the loop runs it
// every frame. Counts every operator new of this binary while a window is open.

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_source.h"

namespace {

std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};

void* Allocate(std::size_t size) {
    if (g_counting.load()) g_allocations.fetch_add(1);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// Counts the allocations made inside one scope.
class AllocationWindow {
public:
    AllocationWindow() {
        g_allocations = 0;
        g_counting = true;
    }
    ~AllocationWindow() { g_counting = false; }
    long Count() const { return g_allocations.load(); }
};

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

TEST(InputAllocationTest, SteadyStateFramesAllocateNothing) {
    Input::Reset();
    // Warm up: fill every table once.
    for (int finger = 0; finger < 5; ++finger) InputSource::BeginTouch(finger, Vector2{1.0f, 1.0f});
    InputSource::PressKey(KeyCode::Space);
    Input::AdvanceFrame(0.016f);

    long allocations = 0;
    {
        AllocationWindow window;
        for (int frame = 0; frame < 100; ++frame) {
            const float x = static_cast<float>(frame);
            for (int finger = 0; finger < 5; ++finger) InputSource::MoveTouch(finger, Vector2{x, 2.0f * x});
            InputSource::EndTouch(4);
            InputSource::SetMousePosition(Vector2{x, x});
            InputSource::PressMouseButton(frame % 3);
            InputSource::ReleaseMouseButton((frame + 1) % 3);
            InputSource::SetAxis("Horizontal", 0.5f);
            Input::AdvanceFrame(0.016f);
            InputSource::BeginTouch(4, Vector2{x, x});
            (void)Input::GetAxis("Horizontal");
            (void)Input::touches();
            (void)Input::GetTouch(0);
            (void)Input::GetKey(KeyCode::Space);
        }
        allocations = window.Count();
    }
    EXPECT_EQ(allocations, 0);
    Input::Reset();
}

} // namespace
} // namespace engine
