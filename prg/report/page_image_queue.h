// The preview's page images, painted and written in the background: a run only lays its pages out and
// hands each finished page here; worker threads (one per core) paint and compress the pages in the order
// they came, each page on one thread, so compressing one page overlaps painting the next. A page that is
// wanted on screen before its turn is painted at once by the thread that asks for it.
#pragma once

#include "platform/surface/page_canvas.h"
#include "platform/surface/page_image_file.h"
#include "platform/surface/page_recorder.h"

#include <QHash>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform::surface {
class SharedFontFiles;
}

namespace quorvel {

class PageImageQueue {
public:
    // threads: the worker threads; 0 gives one per core. fonts: where the pages' fonts are held in memory
    // for the workers to share; without it each worker opens the font files itself.
    explicit PageImageQueue(int threads = 0, platform::surface::SharedFontFiles* fonts = nullptr);
    // Stops the work and ends the threads.
    ~PageImageQueue();
    PageImageQueue(const PageImageQueue&) = delete;
    PageImageQueue& operator=(const PageImageQueue&) = delete;

    // Called on a worker thread when a page image could not be written, with the error's text. The
    // workers then take no further page (a full disk would fail them all); the pages still waiting are
    // painted only when asked for. Set before the first page is added.
    std::function<void(const QString&)> OnFailure;

    // A report run's hold on the queue, from its start to its end however it ends: the pages of the run before
    // are dropped (the run deletes their images) and the workers take no page until the hold ends, so the run
    // lays its pages out undisturbed, and the fonts its pages bring are registered while no worker paints.
    class RunHold {
    public:
        explicit RunHold(PageImageQueue& queue);
        ~RunHold();
        RunHold(const RunHold&) = delete;
        RunHold& operator=(const RunHold&) = delete;

    private:
        PageImageQueue& queue_;
    };

    // A finished page to be written as its page image. Called on the thread of the application object while a
    // run holds the queue: the page's fonts are shared before any worker paints with them.
    void Add(platform::surface::RecordedPage page);
    // When this returns, the page image of path is on disk: painted here if no worker has begun it, waited
    // for if one has; the image painted here is returned, so it need not be read back. Throws the error
    // that kept it from being written. A path never added is left alone.
    std::optional<QImage> MakeReady(const QString& path);
    // Shows the page image of path on the canvas once MakeReady has it on disk: the image painted for it,
    // else the file (a path never added, or written by a worker, is read back). False, the canvas blank, when
    // the page has no image.
    bool ShowOn(platform::surface::PageCanvas& canvas, const QString& path);
    // Drops every page not yet begun and waits for the workers to put down the pages in their hands,
    // written or not: after it returns no page image is written until the next Add.
    void Stop();
    // Waits until every page added has been written or has failed (or is held back by a run's hold).
    void WaitAll();

    // Pages added and not yet written (or failed).
    std::size_t Outstanding() const;

private:
    enum class State { Waiting, Painting, Written, Failed };
    enum class Outcome { Written, GivenUp, Failed };
    // Why a page image was not written, as its SurfaceError says it.
    struct Failure {
        int Number = 0;
        QString Description;
    };
    struct Entry {
        State state = State::Waiting;
        Failure error;
    };

    void Work();
    // Paints one page on image and writes it. Given up, unwritten, when the generation has moved on while it
    // was painted; failed, with the error, when it could not be written.
    Outcome Write(const platform::surface::RecordedPage& page, platform::surface::BandWork work, std::size_t generation,
                  Failure& error, QImage& image) const;
    void Finish(const QString& path, std::size_t generation, Outcome outcome, const Failure& error, bool byWorker);
    // The workers take no page until Resume (see RunHold).
    void Pause();
    void Resume();

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // a page waits, or the threads are to end
    std::condition_variable finished_;  // a page was put down
    std::deque<platform::surface::RecordedPage> waiting_;
    QHash<QString, Entry> pages_;
    std::size_t painting_ = 0;
    std::atomic<std::size_t> generation_ = 0;  // moves on at every Stop
    bool held_ = false;                        // a worker failed: the rest wait until asked for
    bool paused_ = false;
    bool ending_ = false;
    platform::surface::SharedFontFiles* fonts_;
    std::vector<std::thread> workers_;
};

}  // namespace quorvel
