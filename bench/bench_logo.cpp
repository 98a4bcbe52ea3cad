// The logo window: showing it (Logo.bmp read and drawn) and "Applica e chiudi" (Logo.bmp
// written), with a logo of 297 x 184 and with camera pictures of 4000 x 3000 and 8000 x 6000
// (48 megapixels) chosen as JPEG. Each case reports the peak memory of the process while it runs.
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "common/IssuerLogo.h"
#include "receipts/frmLogo.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(30, 80, 150));
    gradient.setColorAt(1, QColor(240, 200, 60));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// The process's peak resident memory from its creation to its end, as the counter "peak_MB".
class PeakMemory {
public:
    explicit PeakMemory(benchmark::State& state) : state(state)
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly)) clear.write("5");   // peak back to the current size
    }
    ~PeakMemory()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return;
        static const QRegularExpression hwm(QStringLiteral(R"(VmHWM:\s+(\d+) kB)"));
        const auto m = hwm.match(QString::fromLatin1(status.readAll()));
        if (m.hasMatch()) state.counters["peak_MB"] = m.captured(1).toDouble() / 1024;
    }

private:
    benchmark::State& state;
};

// A JPEG of `size` in the folder, as the user would choose it; its path.
QString writeJpeg(const QTemporaryDir& folder, QSize size)
{
    const QString path = folder.filePath(QStringLiteral("scelta.jpg"));
    photo(size.width(), size.height()).save(path, "JPG");
    return path;
}

// Logo.bmp as the window writes it, from a picture of `size` chosen as a JPEG.
void prepareLogo(const QTemporaryDir& folder, QSize size)
{
    setProgramFolder(folder.path());
    IssuerLogo::store(IssuerLogo::read(writeJpeg(folder, size)));
}

void FormShow(benchmark::State& state)
{
    QTemporaryDir folder;
    prepareLogo(folder, QSize(int(state.range(0)), int(state.range(1))));
    TfrmLogo window;
    window.resize(362, 371);
    QImage canvas(window.size(), QImage::Format_ARGB32_Premultiplied);
    PeakMemory peak(state);
    for (auto _ : state) {
        window.FormShow();
        window.render(&canvas);   // the picture drawn scaled into its area
    }
}
BENCHMARK(FormShow)->Args({297, 184})->Args({4000, 3000})->Args({8000, 6000})->Unit(benchmark::kMillisecond);

void Applica(benchmark::State& state)
{
    QTemporaryDir folder;
    prepareLogo(folder, QSize(int(state.range(0)), int(state.range(1))));
    TfrmLogo window;
    window.FormShow();
    PeakMemory peak(state);
    for (auto _ : state) IssuerLogo::store(window.imgLogo->image());
}
BENCHMARK(Applica)->Args({297, 184})->Args({4000, 3000})->Args({8000, 6000})->Unit(benchmark::kMillisecond);

// Choosing the camera picture: reading the JPEG itself.
void ChooseJpeg(benchmark::State& state)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    const QSize size(int(state.range(0)), int(state.range(1)));
    const QString path = writeJpeg(folder, size);
    PeakMemory peak(state);
    for (auto _ : state)
        if (IssuerLogo::read(path).size() != size) state.SkipWithError("the picture was not read");
}
BENCHMARK(ChooseJpeg)->Args({297, 184})->Args({4000, 3000})->Args({8000, 6000})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
