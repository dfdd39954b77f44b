// The main window's interface-language change, the auxiliary windows it
// closes first, and the switch of the extra entries into programs.

#include "app/gui_class.h"
#include "app/language_rec.h"
#include "app/parameters_file.h"
#include "widgets/pending_edit.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "link/monitor/ctrl_monitor.h"
#include "model/image_layout.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "visual/project/v_project.h"
#include "visual/window/zr_vgraph_class.h"

#include <QCoreApplication>

void gui_class::changeUiLanguage(int index)
{
    if (index == installedLanguage || index < 0 || index >= languageList.size())
        return;
    // What was typed goes into the configuration, which the next window shows.
    pendingEdit->finish();
    // This window is taken down for one in the new language: out of sight,
    // the pages that reload after the monitor windows close no longer play
    // their scene on a live controller.
    hide();
    vCloseAll();
    const language_rec& language = languageList[index];
    // The choice is also the language of the next start; a file that cannot
    // be written only loses that, the switch itself goes on.
    if (!writeParametersFile(QStringLiteral("Zr733.zri"), language.code, language.name))
        prompt().box(Prompt::Warning, this, tr("Warning!"), tr("Cannot write new language!"));
    requestedLanguage = index;
    // Leaves the event loop without closing the windows: `main` takes this
    // window down and builds the next one in the new language.
    QCoreApplication::exit(0);
}

void gui_class::vCloseAll()
{
    if (ctrlMonitor)
        ctrlMonitor->stopSh(shAll);
    // Through QWidget::close the window's own close() runs from its close event.
    if (vis_project)
        if (auto* visWindow = qobject_cast<QWidget*>(vis_project->visWindow.data()))
            visWindow->close();
}

void gui_class::closeVisualisation()
{
    if (auto* visWindow = vis_project ? qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()) : nullptr) {
        visWindow->close();
        delete visWindow;
    }
}

void gui_class::entriesEnable(int state)
{
    programEditor->entriesTabEnable(state == Qt::Checked);
    u8* image = controller->confData;
    if (state == Qt::Checked) {
        // Above 512 (0xFFFF) the entries were off: on, with none yet.
        if (get16(image, img::firstExtraProgram) > 512)
            put16(image, img::firstExtraProgram, 512);
    } else {
        qDeleteAll(controller->extraEntries);
        controller->extraEntries.clear();
        put16(image, img::firstExtraProgram, 0xFFFF);
    }
}
