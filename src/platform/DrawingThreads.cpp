#include "platform/DrawingThreads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace {
// How long start-up waits for the threads it asked for.
constexpr int StartWaitMs = 10000;
} // namespace

int KeepDrawingThreadsStarted()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // An idle thread is kept, never ended and started again later.
    pool->setExpiryTimeout(-1);
    const int count = std::max(1, pool->maxThreadCount());
    // Each task holds its thread until every task has one, so that each runs
    // on a thread of its own and the pool starts them all now.
    struct Gate {
        QSemaphore started;
        QSemaphore go;
    };
    const auto gate = std::make_shared<Gate>();
    for (int k = 0; k < count; ++k) {
        pool->start([gate] {
            gate->started.release();
            gate->go.acquire();
        });
    }
    // A thread the system could not start leaves its task unrun; the others
    // serve the drawing.
    const int started = gate->started.tryAcquire(count, StartWaitMs) ? count : gate->started.available();
    gate->go.release(count);
    return started;
}
