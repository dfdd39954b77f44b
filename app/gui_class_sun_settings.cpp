// The Other page's settings: place and time zone of the sunrise and sunset
// table, the table itself (computed, or read from and written to a CSV
// sheet), the sun events and external panels switches and the start-up and
// shut-down delays. Each slot writes the image at once; there is no apply.

#include "app/gui_class.h"
#include "app/sun_offset.h"
#include "model/zr733_controller_class.h"
#include "seams/pacer.h"
#include "seams/prompt.h"
#include "seams/save_file_name.h"

#include <QFileInfo>
#include <QSpinBox>

namespace {
constexpr u16 sunEventsOff = 0xFFFF;
constexpr u16 extPanelsOn = 0;
constexpr u16 extPanelsOff = 0xFFFF;

// Both sheet dialogs open at the last sheet read or saved, else in the
// working folder; the configuration file dialogs keep their own.
QString sunFileStart(const zr733_controller_class* controller)
{
    return controller->lastSunFile.isEmpty() ? QStringLiteral("./") : controller->lastSunFile;
}
} // namespace

void gui_class::saveLatit(int lat) { puti32(controller->confData, img::latitude, lat); }

void gui_class::saveLongit(int longitude) { puti32(controller->confData, img::longitude, longitude); }

void gui_class::saveTZone(int zone)
{
    puti32(controller->confData, img::timeZone, zone);
    // A negative zone brings its own minus sign.
    timeZoneSpin->setPrefix(zone >= 0 ? QStringLiteral("GMT +") : QStringLiteral("GMT "));
}

void gui_class::recalculate()
{
    // What the page shows, not the image: they agree once the page was refreshed.
    const int offset = sunOffsetMinutes(longitudeSpin->value(), timeZoneSpin->value());
    controller->calculateSunEvents(latitudeSpin->value(), offset);
    prompt().information(this, tr("Orvanta733"),
        tr("Sunrise and sunset times\ncalculated for %1.").arg(pacer().currentDateTime().date().year()));
}

void gui_class::getSunEventsTimes()
{
    const QString fileName = prompt().openFileName(nullptr, tr("Choose a file containing sunrise and sunset times"),
        sunFileStart(controller), tr("CSV sheets (*.csv)") + QStringLiteral(";;") + tr("All files (*)"));
    if (fileName.isEmpty())
        return;
    controller->lastSunFile = QFileInfo(fileName).filePath();
    const int r = controller->importSunTable(fileName);
    if (r == 0 || r == -2) // done, or the user cancelled an incomplete sheet
        return;
    if (r == -1)
        prompt().critical(this, tr("Orvanta733"), tr("Cannot open file %1!").arg(fileName));
    else
        prompt().critical(this, tr("Orvanta733"), tr("Cannot read times!"));
}

void gui_class::saveSunEventsTimes()
{
    const QString csvFilter = tr("CSV sheets (*.csv)");
    // ".csv" is added under its filter.
    const QString fileName = askSaveFileName(this, tr("Choose a file to save sunrise and sunset times"),
        sunFileStart(controller), csvFilter + QStringLiteral(";;") + tr("All files (*)"),
        SaveSuffix { QStringLiteral("csv"), csvFilter }, tr("%1 already exists.\nDo you want to replace it?"));
    if (fileName.isEmpty())
        return;
    controller->lastSunFile = QFileInfo(fileName).filePath();
    const int r = controller->exportSunTable(fileName);
    if (r == 0)
        return;
    if (r == -1)
        prompt().critical(this, tr("Orvanta733"), tr("Cannot open file \"%1\" to write!").arg(fileName));
    else
        prompt().critical(this, tr("Orvanta733"), tr("Cannot save times!"));
}

void gui_class::sunEventsEnable(bool on)
{
    if (!on)
        put16(controller->confData, img::sunDelays, sunEventsOff);
    else if (get16(controller->confData, img::sunDelays) == sunEventsOff)
        put16(controller->confData, img::sunDelays, 0); // both delays zero; delays set earlier stay
}

void gui_class::extPanelEnable(int state)
{
    put16(controller->confData, img::extPanels, state == Qt::Checked ? extPanelsOn : extPanelsOff);
}

void gui_class::enableTimeChanged(QTime time)
{
    put16(controller->confData, img::startupDelay, u16(timeToTenths(time)));
}

void gui_class::disableTimeChanged(QTime time)
{
    put16(controller->confData, img::shutdownDelay, u16(timeToTenths(time)));
}
