// DMX value sheets on the "Copying" tab: exporting a range of scenes or
// masks to a sheet, and importing a sheet's items with a relocation, shared
// by the scene and mask editors.

#include "ascene_mask_editor.h"
#include "model/dmx_sheet_reader.h"
#include "model/dmx_sheet_writer.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
// A spreadsheet row holds at most 256 cells: the key and 255 items.
constexpr int sheetColumns = 255;
} // namespace

void ascene_mask_editor::connectSheets()
{
    connect(importRadio, &QRadioButton::clicked, this, &ascene_mask_editor::impOrExport);
    connect(exportRadio, &QRadioButton::clicked, this, &ascene_mask_editor::impOrExport);
    connect(impExpBrowseButton, &QPushButton::clicked, this, &ascene_mask_editor::browseImpExp);
    connect(impExpChooseButton, &QPushButton::clicked, this, &ascene_mask_editor::chooseFile);
    connect(migrateButton, &QPushButton::clicked, this, &ascene_mask_editor::migrate);
}

dmx_sheet_reader& ascene_mask_editor::sheetReader()
{
    if (!sheets)
        sheets = std::make_unique<dmx_sheet_reader>(kind.scenes ? DmxSheetKind::Scenes : DmxSheetKind::Masks);
    return *sheets;
}

int ascene_mask_editor::sheetRecordCount() const { return sheets ? int(sheets->records().size()) : 0; }

void ascene_mask_editor::impOrExport()
{
    const bool importing = importRadio->isChecked();
    relocateTo->setEnabled(importing);
    migrateButton->setText(migrateText(importing));
    impExpFrom->setRange(1, kind.itemCount);
    impExpTo->setRange(1, kind.itemCount);
    migrateButton->setEnabled(false);
    if (sheets)
        sheets->clear();
}

void ascene_mask_editor::browseImpExp()
{
    const QString filter = pageText("YVO DMX Sheets (*.dmx;*.csv)") + QStringLiteral(";;") + pageText("All files (*)");
    const QString start = impExpFileEdit->text().isEmpty() ? QStringLiteral("./") : impExpFileEdit->text();
    QString name;
    if (importRadio->isChecked())
        name = prompt().openFileName(nullptr,
            kindText(QT_TRANSLATE_NOOP("ascene_settings_widget", "Choose DMX value sheet"),
                QT_TRANSLATE_NOOP("amask_settings_widget", "Choose masks' value sheet")),
            start, filter);
    else
        name = prompt().saveFileName(nullptr,
            kindText(QT_TRANSLATE_NOOP("ascene_settings_widget", "Choose file to save scenes"),
                QT_TRANSLATE_NOOP("amask_settings_widget", "Choose file to save masks")),
            start, filter);
    if (name.isEmpty())
        return;
    impExpFileEdit->setText(name);
    chooseFile();
}

void ascene_mask_editor::chooseFile()
{
    migrateButton->setEnabled(false);
    const QString name = impExpFileEdit->text();
    if (name.isEmpty())
        return;
    // An export's file is made when the sheet is written.
    if (!importRadio->isChecked()) {
        migrateButton->setEnabled(true);
        return;
    }
    dmx_sheet_reader& reader = sheetReader();
    dmx_sheet_reader::Result result = reader.read(name);
    int lowest = 0;
    int highest = 0;
    // Records without a number (a mask sheet wider than the masks) are never
    // applied; a sheet of nothing else holds nothing to import.
    if (result == dmx_sheet_reader::Result::Read && !reader.numberRange(&lowest, &highest))
        result = dmx_sheet_reader::Result::NoRecords;
    // A sheet that names items but gives none of their values has nothing
    // to import; one that gives some of them is asked about at the import.
    if (result == dmx_sheet_reader::Result::Read)
        result = reader.requireValues();
    if (result != dmx_sheet_reader::Result::Read) {
        reader.reportFailure(result, sceneList->window(), name);
        return;
    }
    // The ranges keep every relocated item among the items that exist.
    impExpFrom->setMinimum(lowest);
    impExpFrom->setValue(lowest);
    impExpTo->setMaximum(highest);
    impExpTo->setValue(highest);
    relocateTo->setRange(1 - lowest, kind.itemCount - highest);
    migrateButton->setEnabled(true);
}

void ascene_mask_editor::migrate()
{
    if (importRadio->isChecked())
        importSheet();
    else
        exportSheet();
}

void ascene_mask_editor::exportSheet()
{
    const QString name = impExpFileEdit->text();
    if (name.isEmpty())
        return;
    const QString title = kindText(QT_TRANSLATE_NOOP("ascene_settings_widget", "Export scenes:"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Export masks:"));
    QWidget* parent = sceneList->window();
    const int first = impExpFrom->value();
    int last = impExpTo->value();
    if (last < first) {
        prompt().critical(parent, title, pageText("Invalid range!"));
        return;
    }
    if (last - first + 1 > sheetColumns) {
        const int answer = prompt().choice(Prompt::Question, parent, title,
            kindText(QT_TRANSLATE_NOOP(
                         "ascene_settings_widget", "Required number of scenes exceeds Excel limits!\nContinue anyway?"),
                QT_TRANSLATE_NOOP(
                    "amask_settings_widget", "Required number of masks exceeds Excel limits!\nContinue anyway?")),
            { pageText("Yes!"), pageText("Repair"), pageText("Cancel") }, 0, -1);
        if (answer == 1) {
            last = first + sheetColumns - 1;
            impExpTo->setValue(last);
        } else if (answer != 0) {
            return;
        }
    }

    // The sheet replaces the file only once it has been written whole, and
    // success is reported only then.
    const dmx_sheet_writer writer(kind.scenes ? DmxSheetKind::Scenes : DmxSheetKind::Masks, *zr733_controller);
    switch (writer.save(name, first, last)) {
    case dmx_sheet_writer::Result::Written:
        prompt().information(parent, title,
            kindText(QT_TRANSLATE_N_NOOP("ascene_settings_widget", "%n scene(s) exported!"),
                QT_TRANSLATE_N_NOOP("amask_settings_widget", "%n mask(s) exported!"), last - first + 1));
        break;
    case dmx_sheet_writer::Result::CannotOpen:
        prompt().critical(parent, title, pageText("Cannot open file %1 to write!").arg(name));
        break;
    case dmx_sheet_writer::Result::WriteFailed:
        prompt().critical(parent, title, pageText("Writing file %1 failed!\nThe file was left as it was.").arg(name));
        break;
    case dmx_sheet_writer::Result::InvalidRange:
        prompt().critical(parent, title, pageText("Invalid range!"));
        break;
    }
}

void ascene_mask_editor::importSheet()
{
    if (!sheets)
        return;
    const int from = impExpFrom->value();
    const int to = impExpTo->value();
    const int relocation = relocateTo->value();
    // A sheet cut short or trimmed: the user hears what is missing before
    // anything is written, and Cancel leaves the configuration as it was.
    if (!sheets->confirmIncomplete(sceneList->window(), from, to))
        return;
    int count = 0;
    for (const dmx_sheet_rec& record : sheets->records()) {
        if (!record.hasNumber() || record.number < from || record.number > to)
            continue;
        const int target = record.number + relocation - 1;
        // The relocation's range keeps targets in place; a record that would
        // still land outside the items is left out rather than written.
        if (target < 0 || target >= kind.itemCount)
            continue;
        sheets->apply(*zr733_controller, record, target);
        ++count;
    }
    refresh();
    prompt().information(sceneList->window(),
        kindText(QT_TRANSLATE_NOOP("ascene_settings_widget", "Import scenes:"),
            QT_TRANSLATE_NOOP("amask_settings_widget", "Import masks:")),
        kindText(QT_TRANSLATE_N_NOOP("ascene_settings_widget", "%n scene(s) imported!"),
            QT_TRANSLATE_N_NOOP("amask_settings_widget", "%n mask(s) imported!"), count));
}
