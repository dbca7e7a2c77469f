#include "benchmarks/preview_pages.h"

#include "platform/surface/page_image_file.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <thread>

namespace quorvel::bench {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:"), in bytes.
long long StatusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

}  // namespace

PreviewPages::PreviewPages(ReportRig& rig, float pct)
    : rig_(rig), canvas_(PreviewCanvasSize(rig.state.Page, pct), 96.0),
      recorder_(
          canvas_,
          [this](platform::surface::RecordedPage page) {
              pages_.push_back(page);
              queue_.Add(std::move(page));
          },
          [this](const QString& path) { queue_.ShowOn(canvas_, path); })
{
    rig_.options.ReportZoom = pct / 100.0f;
    rig_.writer.objOutput = &recorder_;
}

PreviewPages::~PreviewPages()
{
    queue_.Stop();
    rig_.writer.objOutput = nullptr;
}

double PreviewPages::Run(const std::function<void()>& report)
{
    const auto start = std::chrono::steady_clock::now();
    pages_.clear();
    {
        const PageImageQueue::RunHold hold(queue_);
        report();
    }
    queue_.WaitAll();
    return SecondsSince(start);
}

double PreviewPages::WriteAllCores() const
{
    // Into an empty folder, as the preview writes them.
    for (const platform::surface::RecordedPage& page : pages_)
        QFile::remove(page.Path);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        threads.emplace_back([&] {
            QImage image;  // one per thread, as the preview's workers keep theirs
            for (std::size_t p = next++; p < pages_.size(); p = next++) {
                pages_[p].PaintOn(image);
                platform::surface::WritePageImage(image, pages_[p].Path, platform::surface::BandWork::OnThisThread);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    return SecondsSince(start);
}

long long ResidentBytes() { return StatusBytes("VmRSS:"); }

long long PeakResidentBytes() { return StatusBytes("VmHWM:"); }

void ResetPeakMemory()
{
    // Writing 5 sets the peak back to the memory resident now.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

}  // namespace quorvel::bench
