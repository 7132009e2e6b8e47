/*
 * Stamps a suspending task with its kind of wait, the current frame and a wake time on the clock
 * that kind follows.
 */
#include "engine/Task.h"

#include "engine/Scene.h"

void TaskWait::await_suspend(Task::Handle task) const noexcept {
    Task::promise_type& promise = task.promise();
    // The scene is dereferenced unchecked: it must be set before the task first runs.
    const FrameTime& now = promise.scene->Time();
    promise.waitKind = kind;
    promise.suspendedFrame = now.frameCount;
    switch (kind) {
        case Task::WaitKind::ScaledTime:
            promise.wakeAt = now.time + seconds;
            break;
        case Task::WaitKind::RealTime:
            promise.wakeAt = now.unscaledTime + seconds;
            break;
        case Task::WaitKind::NextFrame:
        case Task::WaitKind::None:
            promise.wakeAt = 0;
            break;
    }
}
