#include "prg/report/page_image_queue.h"

#include "platform/surface/page_image_file.h"
#include "platform/surface/report_surface.h"
#include "platform/surface/shared_font_files.h"
#include "prg/report/report_messages.h"

#include <QFileInfo>
#include <algorithm>
#include <new>

namespace quorvel {

namespace surface = platform::surface;

PageImageQueue::PageImageQueue(int threads, surface::SharedFontFiles* fonts) : fonts_(fonts)
{
    const int count = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    workers_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        workers_.emplace_back([this] { Work(); });
}

PageImageQueue::~PageImageQueue()
{
    Stop();
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void PageImageQueue::Add(surface::RecordedPage page)
{
    for (const QString& font : page.Drawing.FontNames())
        if (fonts_)
            fonts_->Share(font);
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        pages_.insert(page.Path, Entry{});
        waiting_.push_back(std::move(page));
        wake = !paused_ && !held_;
    }
    // While paused the workers are left asleep: Resume wakes them all.
    if (wake)
        wake_.notify_one();
}

void PageImageQueue::Work()
{
    QImage image;  // painted on page after page, and let go while no page waits
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!image.isNull() && (held_ || paused_ || waiting_.empty())) {
            lock.unlock();
            image = QImage();  // freed outside the lock: at 200 % it goes back to the system
            lock.lock();
        }
        wake_.wait(lock, [this] { return ending_ || (!held_ && !paused_ && !waiting_.empty()); });
        if (ending_)
            return;
        const surface::RecordedPage page = std::move(waiting_.front());
        waiting_.pop_front();
        pages_[page.Path].state = State::Painting;
        ++painting_;
        const std::size_t generation = generation_;
        lock.unlock();

        Failure error;
        const Outcome outcome = Write(page, surface::BandWork::OnThisThread, generation, error, image);
        Finish(page.Path, generation, outcome, error, true);
    }
}

PageImageQueue::Outcome PageImageQueue::Write(const surface::RecordedPage& page, surface::BandWork work,
                                              std::size_t generation, Failure& error, QImage& image) const
{
    try {
        // A page given up by Stop is left unfinished and unwritten.
        const auto givenUp = [&] { return generation_ != generation; };
        page.PaintOn(image, givenUp);
        if (givenUp()) {
            image = QImage();  // unfinished: never shown
            return Outcome::GivenUp;
        }
        surface::WritePageImage(image, page.Path, work);
        return Outcome::Written;
    } catch (const surface::SurfaceError& e) {
        error = {e.Number, e.Description};
    } catch (const std::bad_alloc&) {
        error = {surface::errOutOfMemory, QStringLiteral("ページの画像を作るためのメモリが不足しています。")};
    } catch (...) {
        error = {surface::errPathFileAccess, surface::PageImageNotWritten(page.Path, QString())};
    }
    return Outcome::Failed;
}

void PageImageQueue::Finish(const QString& path, std::size_t generation, Outcome outcome, const Failure& error,
                            bool byWorker)
{
    bool report = false;
    {
        std::lock_guard lock(mutex_);
        // A page given up by Stop is forgotten with the rest of its run.
        if (outcome != Outcome::GivenUp && generation == generation_) {
            const bool failed = outcome == Outcome::Failed;
            Entry& entry = pages_[path];
            entry.state = failed ? State::Failed : State::Written;
            entry.error = error;
            if (failed && byWorker && !held_) {
                held_ = true;
                report = true;
            }
        }
    }
    // Reported while the page still counts as in hand, so Stop cannot return before the report is made.
    if (report && OnFailure)
        OnFailure(report_messages::NumberedError(error.Description, error.Number));
    {
        std::lock_guard lock(mutex_);
        --painting_;
    }
    finished_.notify_all();
}

std::optional<QImage> PageImageQueue::MakeReady(const QString& path)
{
    std::optional<QImage> painted;
    std::unique_lock lock(mutex_);
    auto entry = pages_.constFind(path);
    if (entry == pages_.constEnd())
        return painted;
    if (entry->state == State::Waiting) {
        const auto at = std::find_if(waiting_.begin(), waiting_.end(),
                                     [&](const surface::RecordedPage& page) { return page.Path == path; });
        const surface::RecordedPage page = std::move(*at);
        waiting_.erase(at);
        pages_[path].state = State::Painting;
        ++painting_;
        const std::size_t generation = generation_;
        lock.unlock();

        // On screen now: its bands are compressed side by side.
        Failure error;
        QImage image;
        const Outcome outcome = Write(page, surface::BandWork::OnThreadPool, generation, error, image);
        Finish(path, generation, outcome, error, false);
        if (outcome == Outcome::Written)
            painted = std::move(image);
        lock.lock();
    }
    finished_.wait(lock, [&] {
        const auto e = pages_.constFind(path);
        return e == pages_.constEnd() || e->state != State::Painting;
    });
    entry = pages_.constFind(path);
    if (entry != pages_.constEnd() && entry->state == State::Failed)
        throw surface::SurfaceError(entry->error.Number, entry->error.Description);
    return painted;
}

bool PageImageQueue::ShowOn(surface::PageCanvas& canvas, const QString& path)
{
    if (const auto painted = MakeReady(path)) {
        canvas.ShowPicture(*painted);
        return true;
    }
    if (!QFileInfo(path).isFile()) {
        canvas.Cls();
        return false;
    }
    canvas.LoadPicture(path);
    return true;
}

void PageImageQueue::Stop()
{
    std::unique_lock lock(mutex_);
    ++generation_;
    waiting_.clear();
    pages_.clear();
    held_ = false;
    finished_.wait(lock, [this] { return painting_ == 0; });
}

void PageImageQueue::WaitAll()
{
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return painting_ == 0 && (held_ || paused_ || waiting_.empty()); });
}

PageImageQueue::RunHold::RunHold(PageImageQueue& queue) : queue_(queue)
{
    queue_.Stop();
    queue_.Pause();
}

PageImageQueue::RunHold::~RunHold() { queue_.Resume(); }

void PageImageQueue::Pause()
{
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void PageImageQueue::Resume()
{
    {
        std::lock_guard lock(mutex_);
        paused_ = false;
    }
    wake_.notify_all();
}

std::size_t PageImageQueue::Outstanding() const
{
    std::lock_guard lock(mutex_);
    return waiting_.size() + painting_;
}

}  // namespace quorvel
