#include "sim_config_file.h"

#include "sim_config_memory.h"
#include "sim_controller.h"

#include "model/image_layout.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <memory>

namespace {

// Stands in for the reader's message boxes: there is nobody to click them
// (and no window system), and what they complain about is the reason the
// file is refused.
class ComplaintPrompt final : public Prompt
{
public:
    QStringList complaints;

    QMessageBox::StandardButton box(Kind kind, QWidget*, const QString&, const QString& text,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        note(kind, text);
        return kind == Question ? QMessageBox::No : QMessageBox::Ok;
    }
    int choice(
        Kind kind, QWidget*, const QString&, const QString& text, const QStringList&, int, int escapeButton) override
    {
        note(kind, text);
        return escapeButton;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override
    {
        return QString();
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, QString*, const SaveSuffix&) override
    {
        return QString();
    }
    int exec(QDialog*) override { return QDialog::Rejected; }
    void about(QWidget*, const QString&, const QString&) override { }
    void aboutQt(QWidget*, const QString&) override { }

private:
    void note(Kind kind, const QString& text)
    {
        if (kind == Information)
            return;
        // One line for the terminal: the boxes' own layout spaces go (their
        // titles say nothing the texts do not).
        complaints << text.simplified();
    }
};

// Installs a prompt for one scope and puts back the one that was in force.
class PromptInForce
{
public:
    explicit PromptInForce(Prompt* p)
        : before(&prompt())
    {
        setPrompt(p);
    }
    ~PromptInForce() { setPrompt(before); }
    PromptInForce(const PromptInForce&) = delete;
    PromptInForce& operator=(const PromptInForce&) = delete;

private:
    Prompt* before;
};

} // namespace

bool loadSimConfigFile(SimController* controller, const QString& fileName, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // A file that cannot be taken at all is named in a line of the
    // simulator's own, before the reader's box texts are asked for.
    const QFileInfo info(fileName);
    if (!info.exists())
        return refuse(QStringLiteral("no such file"));
    if (!info.isFile())
        return refuse(QStringLiteral("not a file"));
    QFile probe(fileName);
    if (!probe.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("cannot be read: %1").arg(probe.errorString()));
    probe.close();

    // A temporary configuration object, as the editors use to copy from
    // another file: it is not the run's own, so it never reaches a window,
    // a title or the visual project.
    ComplaintPrompt complaints;
    PromptInForce quiet(&complaints);
    const auto config = std::make_unique<zr733_controller_class>();
    if (config->read_confDataFromFile(fileName) != ConfigReadResult::Loaded) {
        const QString reason = complaints.complaints.join(QStringLiteral("; "));
        return refuse(reason.isEmpty() ? QStringLiteral("not a configuration file") : reason);
    }

    // A send packs the model into the image first and then writes all of
    // the image: the memory ends up holding exactly that.
    if (!config->packModel()) {
        const QString reason = complaints.complaints.join(QStringLiteral("; "));
        return refuse(reason.isEmpty() ? QStringLiteral("its configuration does not fit the controller") : reason);
    }
    controller->configMemory().bytes()
        = QByteArray(reinterpret_cast<const char*>(config->confData), int(img::imageSize));
    return true;
}
