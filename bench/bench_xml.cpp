// Reading and writing a 5 MB document shaped like a fixtures library
// (thousands of items, each a few levels deep), in MB of text per second.

#include "xml/xml_reader.h"
#include "xml/xml_writer.h"

#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

// Builds a synthetic library tree, turns it into text and then bytes, and times parsing, freeing
// and writing from those same bytes. The text and the bytes are each kept in a static, so only the
// first call pays for them. The benchmarks fetch the bytes before their loops and report
// throughput against that size, even where the timed part only frees a tree.
xml_doc makeLibrary(qsizetype targetBytes)
{
    xml_doc root(-1);
    root.name = "@root";
    root.setElement("contents", "Fixtures library");
    const char* functions[] = { "brightness", "filter", "dimmer", "spring" };
    const char* colors[] = { "255,0,0", "0,255,0", "0,0,255", "255,255,0" };
    qsizetype approx = 0;
    // The size is estimated at 1500 bytes an item, not measured: for 5 * 1024 * 1024 = 5242880 the
    // loop ends after 3496 items, when approx reaches 5244000.
    for (int nr = 1; approx < targetBytes; ++nr) {
        xml_node* item = root.addChild("item");
        item->setAttribute("nr", QString::number(nr));
        item->setElement("provider", QString("Provider %1").arg(nr % 37));
        item->setElement("model", QString("Model %1").arg(nr % 211));
        item->setElement("variant", QString("Variant %1").arg(nr % 3));
        xml_node* geo = item->addChild("geometry");
        geo->setAttribute("shape", nr % 2 ? "circle" : "line");
        geo->setElement("width", "300");
        geo->setElement("height", "120");
        geo->setElement("anchor", "left_up");
        xml_node* dmx = item->addChild("dmx");
        dmx->setElement("range", "6");
        for (int ch = 1; ch <= 6; ++ch) {
            xml_node* c = dmx->addChild("channel");
            c->setAttribute("nr", QString::number(ch));
            // ch % 4 runs 1, 2, 3, 0, 1, 2, so the first channel is a filter with 0,255,0 and
            // brightness comes fourth.
            c->setElement("function", functions[ch % 4]);
            c->setElement("color", colors[ch % 4])->setAttribute("name", "R");
            xml_node* d = c->addChild("description");
            d->setElement("en", QString("Channel %1 of fixture %2").arg(ch).arg(nr));
            d->setElement("pl", QString("Kanal %1").arg(ch));
        }
        approx += 1500;
    }
    return root;
}

QString libraryText()
{
    static const QString text = [] {
        QString t;
        QTextStream s(&t);
        writeNode(s, makeLibrary(5 * 1024 * 1024));
        s.flush();
        return t;
    }();
    return text;
}

QByteArray libraryBytes()
{
    static const QByteArray bytes = libraryText().toLocal8Bit();
    return bytes;
}

} // namespace

// From a file's bytes in the local 8-bit encoding, as the readers do.
static void BM_XmlParseLibrary(benchmark::State& state)
{
    const QByteArray bytes = libraryBytes();
    size_t items = 0;
    for (auto _ : state) {
        QTextStream s(bytes);
        // Must match the toLocal8Bit that made the bytes.
        s.setEncoding(QStringConverter::System);
        auto root = readXmlDocument(s);
        // Counts the root's direct children of whatever name, not just those called item.
        items = root->children.size();
        benchmark::DoNotOptimize(items);
        // Freeing the tree is not reading; it is timed on its own below.
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["items"] = double(items);
}
BENCHMARK(BM_XmlParseLibrary)->Unit(benchmark::kMillisecond);

static void BM_XmlFreeLibrary(benchmark::State& state)
{
    const QByteArray bytes = libraryBytes();
    for (auto _ : state) {
        state.PauseTiming();
        QTextStream s(bytes);
        // Parsed while the clock is stopped, so that the reset alone is timed.
        auto root = readXmlDocument(s);
        state.ResumeTiming();
        root.reset();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_XmlFreeLibrary)->Unit(benchmark::kMillisecond);

static void BM_XmlWriteLibrary(benchmark::State& state)
{
    const QByteArray bytes = libraryBytes();
    QTextStream in(bytes);
    const auto root = readXmlDocument(in);
    for (auto _ : state) {
        QByteArray out;
        // Reserving the expected size up front saves regrowing the buffer inside the timed loop.
        out.reserve(bytes.size());
        QTextStream s(&out);
        s.setEncoding(QStringConverter::System);
        writeNode(s, *root);
        // The stream buffers its output; without the flush the tail could be missing from out when
        // its size is taken.
        s.flush();
        benchmark::DoNotOptimize(out.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_XmlWriteLibrary)->Unit(benchmark::kMillisecond);
