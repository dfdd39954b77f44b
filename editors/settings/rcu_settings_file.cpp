#include "editors/settings/rcu_settings_file.h"

#include "model/program_release.h"
#include "seams/prompt.h"
#include "xml/text_decoding.h"
#include "xml/xml_doc.h"
#include "xml/xml_markers.h"
#include "xml/xml_reader.h"
#include "xml/xml_report.h"
#include "xml/xml_text_escape.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTextStream>

namespace {
constexpr int fileKeyCount = 64;
constexpr int fileMaxCode = 63;
constexpr int fileMaxAddress = 31;
// The largest file the program writes holds 64 buttons with descriptions of
// the 100 characters the page takes, each at most 6 bytes once escaped:
// about 42 KB. A file many times that size is no settings file, and reading
// it would only keep the user waiting.
constexpr qint64 maxFileBytes = 1 << 20;

// The page's texts: translators see them with the page. The texts passed in
// are marked for the page's context where they are written.
QString pageText(const char* text) { return QCoreApplication::translate("asettings_ired_tab", text); }
QString dataErrorTitle() { return QCoreApplication::translate("asettings_ired_tab", "Data error!"); }

void dataWarning(QWidget* parent, const char* text)
{
    prompt().box(Prompt::Warning, parent, dataErrorTitle(), pageText(text), QMessageBox::Ok);
}

// The two questions of one read share "Ignore all".
class data_questions
{
public:
    explicit data_questions(QWidget* p)
        : parent(p)
    {
    }
    void ask(const char* text)
    {
        if (silenced)
            return;
        const int answer = prompt().choice(Prompt::Warning, parent, dataErrorTitle(), pageText(text),
            { QCoreApplication::translate("asettings_ired_tab", "Ignore"),
                QCoreApplication::translate("asettings_ired_tab", "Ignore all") },
            0, -1);
        silenced = answer == 1;
    }

private:
    QWidget* parent;
    bool silenced = false;
};
} // namespace

QByteArray rcuFileBytes(const rcu_settings& settings)
{
    QString text;
    text += QStringLiteral("<contents>Settings for ZR733 RCU control</contents>\n");
    text += QStringLiteral("<swversion>Orvanta733 %1</swversion>\n").arg(QLatin1String(programRelease));
    const QString address
        = settings.address <= fileMaxAddress ? QString::number(settings.address) : QStringLiteral("not used");
    text += QStringLiteral("<sysaddress>%1</sysaddress>\n").arg(address);
    text += QStringLiteral("<buttons>\n");
    for (int k = 0; k < fileKeyCount; ++k) {
        const u8 code = settings.codes[size_t(k)];
        const QString& description = settings.descriptions[size_t(k)];
        if (code > fileMaxCode && description.isEmpty())
            continue;
        text += QStringLiteral(" <button nr=\"%1\">\n").arg(k);
        if (code <= fileMaxCode)
            text += QStringLiteral("  <code>%1</code>\n").arg(code);
        if (!description.isEmpty())
            text += QStringLiteral("  <description>") + escapeElementText(description)
                + QStringLiteral("</description>\n");
        text += QStringLiteral(" </button>\n");
    }
    text += QStringLiteral("</buttons>\n");
    QStringEncoder encode(QStringConverter::System);
    return encode(text);
}

bool writeRcuFile(const QString& path, const rcu_settings& settings)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = rcuFileBytes(settings);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int rcuInteger(const QString& text)
{
    QString copy = text;
    QTextStream in(&copy, QIODevice::ReadOnly);
    qlonglong value = 0;
    in >> value;
    if (in.status() != QTextStream::Ok)
        return 0;
    // Far outside every range the callers accept, whatever it was.
    return value < INT_MIN || value > INT_MAX ? -1 : int(value);
}

namespace {
// The reader keeps an element without elements inside as a leaf: an empty
// table ("<buttons>" and "</buttons>" alone) is one.
bool hasButtonsTable(xml_node& root)
{
    return root.findChild(QStringLiteral("buttons")) || root.element(QStringLiteral("buttons"), true);
}
} // namespace

void applyRcuDocument(xml_node& root, rcu_settings& settings, QWidget* parent)
{
    const xml_elem* sysaddress = root.element(QStringLiteral("sysaddress"), true);
    if (!sysaddress) {
        settings.address = 0xFF;
        dataWarning(parent, QT_TRANSLATE_NOOP("asettings_ired_tab", "Undetermined RCU address value!"));
    } else if (sysaddress->value == QLatin1String("not used")) {
        settings.address = 0xFF;
    } else {
        const int address = rcuInteger(sysaddress->value);
        if (address >= 0 && address <= fileMaxAddress) {
            settings.address = u8(address);
        } else {
            settings.address = 0xFF;
            dataWarning(parent, QT_TRANSLATE_NOOP("asettings_ired_tab", "Invalid system address value!"));
        }
    }

    if (!hasButtonsTable(root)) {
        settings.codes.fill(0xFF);
        dataWarning(parent, QT_TRANSLATE_NOOP("asettings_ired_tab", "Undetermined key codes table!"));
        return;
    }
    xml_node* buttons = root.findChild(QStringLiteral("buttons"));
    if (!buttons)
        return; // the empty table
    data_questions questions(parent);
    for (const auto& button : buttons->children) {
        if (button->name != QLatin1String("button"))
            continue;
        const QString* nrText = button->attribute(QStringLiteral("nr"));
        const int nr = nrText ? rcuInteger(*nrText) : -1;
        if (nr < 0 || nr >= fileKeyCount) {
            questions.ask(QT_TRANSLATE_NOOP("asettings_ired_tab", "Invalid key number!"));
            continue;
        }
        const xml_elem* code = button->element(QStringLiteral("code"), true);
        if (!code) {
            settings.codes[size_t(nr)] = 0xFF;
        } else {
            const int value = rcuInteger(code->value);
            if (value >= 0 && value <= fileMaxCode) {
                settings.codes[size_t(nr)] = u8(value);
            } else {
                settings.codes[size_t(nr)] = 0xFF;
                questions.ask(QT_TRANSLATE_NOOP("asettings_ired_tab", "Invalid key code!"));
            }
        }
        const xml_elem* description = button->element(QStringLiteral("description"), true);
        settings.descriptions[size_t(nr)] = description ? description->value : QString();
    }
}

rcu_read_result readRcuFile(const QString& path, rcu_settings& settings, QWidget* parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rcu_read_result::cannotOpen;
    QString text;
    if (!readDecodedText(file, maxFileBytes, &text)) {
        reportOversizedFile(path, maxFileBytes, parent);
        return rcu_read_result::refused;
    }
    QTextStream in(&text, QIODevice::ReadOnly);
    const QString firstLine = in.readLine();
    const auto refuse = [&] {
        prompt().box(Prompt::Warning, parent, QCoreApplication::translate("asettings_ired_tab", "Invalid file!"),
            QCoreApplication::translate("asettings_ired_tab", "This file is not a valid RCU settings file:\n\"%1\"!")
                .arg(path),
            QMessageBox::Ok);
        return rcu_read_result::refused;
    };
    // Whatever else a file holds, a settings file starts with an element;
    // reading anything else would only wipe the learned codes.
    if (!firstLine.trimmed().startsWith(u'<'))
        return refuse();
    // A file cut short or with something after its end is damaged as much
    // as one with a syntax fault: taking half of it would leave keys with
    // the codes of another remote control.
    xml_ending ending = xml_ending::nothing;
    const std::unique_ptr<xml_doc> doc = readXmlDocument(in, firstLine, xml_recovery::none, xml_checks::whole, &ending);
    if (doc->isValid() && !hasButtonsTable(*doc)) {
        if (!doc->element(QStringLiteral("sysaddress"), true))
            return refuse();
        // The key codes table is what the file ends with. Without it, a
        // file that ends with a leaf element was cut short after its
        // address: resetting every learned code for it would lose them.
        if (ending != xml_ending::node)
            doc->appendElement(std::make_unique<xml_elem>(xmlmark::error, xmlmark::unexpectedEof, doc->level + 1));
    }
    if (!doc->isValid()) {
        reportXmlErrors(*doc, path, parent);
        return rcu_read_result::refused;
    }
    applyRcuDocument(*doc, settings, parent);
    return rcu_read_result::read;
}
