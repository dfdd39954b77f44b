// The active-scenes settings page: Apply, Compose and the visual project's
// groups, over the generator.

#include "editors/settings/active_scene_generator.h"
#include "editors/settings/as_conf_widget.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "visual/project/v_project.h"
#include "widgets/my_time_edit.h"

#include <QDebug>
#include <QSpinBox>
#include <QTableWidget>

bool as_conf_widget::reportAssociationError(QWidget* parent, int result)
{
    if (result >= 0)
        return false;
    prompt().critical(parent, tr("No enough memory!"), tr("Cannot create necessary associations!"));
    return true;
}

namespace {
// Numbers shown 1-based, consecutive ones joined: "1-2, 49-50, 97". A long
// list ends with "..." after a few runs.
QString runs(const QList<int>& numbers)
{
    // After six runs the text ends in "...", so a long list cannot swell the question that shows
    // it.
    constexpr int shownRuns = 6;
    QStringList out;
    // Index i stands at the start of a run and j moves on to its last member, so 0, 1, 48, 49, 96
    // gives "1-2, 49-50, 97". The numbers are not sorted here: a run is joined only where they
    // stand in ascending order.
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        // Tested before a run is added, so a list of exactly six runs ends without the dots.
        if (out.size() == shownRuns) {
            out << QStringLiteral("...");
            break;
        }
        out << (j == i ? QString::number(numbers[i] + 1)
                       : QStringLiteral("%1-%2").arg(numbers[i] + 1).arg(numbers[j] + 1));
        i = j + 1;
    }
    return out.join(QStringLiteral(", "));
}
} // namespace

bool as_conf_widget::mayOverwrite()
{
    const active_scenes::user_material found = active_scenes::userMaterial(*zr733_controller);
    if (found.isEmpty())
        return true;
    QStringList lines;
    if (!found.scenes.isEmpty())
        lines << tr("scenes %1").arg(runs(found.scenes));
    if (!found.sectors.isEmpty())
        lines << tr("events of inputs %1").arg(runs(found.sectors));
    if (!found.internalEvents.isEmpty())
        lines << tr("internal events %1").arg(runs(found.internalEvents));
    // Only the second button, answer 1, lets Apply go on; any other answer counts as a refusal.
    const int answer = prompt().choice(Prompt::Question, this, tr("Active scenes"),
        tr("Apply replaces what you put into:\n%1\nReplace it?").arg(lines.join(QLatin1Char('\n'))),
        { tr("Cancel"), tr("Replace") }, 0, 0);
    return answer == 1;
}

// Runs in stages: check the settings, ask for missing fade times, ask before replacing the user's
// own material, then write. A stop at any of the first three leaves without calling the
// generator's apply.
void as_conf_widget::applyActiveScenes()
{
    // Switched off, the feature writes nothing, whoever asks.
    if (!zr733_controller || !isChecked())
        return;
    // Sector indexes counted from 0, with -1 as long as none is reported; the message for a range
    // beyond the last channel adds 1 to the first.
    std::array<int, 2> sectors { -1, -1 };
    // Checked before any question, so that settings which cannot be applied are reported without
    // first asking for fade times or a confirmation.
    active_scenes::apply_result result = active_scenes::check(*zr733_controller, &sectors);
    if (result == active_scenes::apply_result::done) {
        if (!fadeUpSet() || !fadeDownSet()) {
            prompt().warning(this, tr("Fade times not set!"),
                tr("Give the fade up and fade down times of the active scenes.\nNothing is saved!"));
            (fadeUpSet() ? fadeDownEdit : fadeUpEdit)->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!mayOverwrite())
            return;
        // The same variable takes this second result, so the switch below reports a failure of the
        // check and one of the writing alike.
        result = active_scenes::apply(*zr733_controller, u16(timeToTenths(fadeUpEdit->time())),
            u16(timeToTenths(fadeDownEdit->time())), &sectors);
    }
    switch (result) {
    case active_scenes::apply_result::done: {
        // The numbers shown come from the image, where they count from 0: a stored first scene of
        // 99 is shown as 100. The last number is first plus count minus 1, since both ends belong
        // to the range.
        const u8* d = zr733_controller->confData;
        const int first = get16(d, img::asFirstScene) + 1;
        const int firstEvent = get16(d, img::asFirstEvent) + 1;
        prompt().information(this, tr("Active scenes"),
            tr("Active scenes applied:\nscenes %1-%2, internal events %3-%4.")
                .arg(first)
                .arg(first + active_scenes::sceneCount - 1)
                .arg(firstEvent)
                .arg(firstEvent + active_scenes::rangeCount - 1));
        break;
    }
    case active_scenes::apply_result::overlap:
        prompt().critical(this, tr("Non separated ranges!"),
            tr("Some ranges has shared channels.\nYou have to separate them!\nNothing is saved!"));
        break;
    case active_scenes::apply_result::outside:
        prompt().critical(this, tr("Invalid ranges!"),
            tr("Sector %1 reaches beyond channel 512.\nNothing is saved!").arg(sectors[0] + 1));
        break;
    case active_scenes::apply_result::settingsMissing:
        prompt().critical(this, tr("Active scenes"),
            tr("The first scene, the first internal event and the control channel must be set.\nNothing is saved!"));
        break;
    case active_scenes::apply_result::noRecord:
        reportAssociationError(this, -1);
        break;
    }
}

void as_conf_widget::composeCompoundScens()
{
    if (!zr733_controller)
        return;
    std::array<int, img::asSectorCount> from0 {};
    std::array<int, img::asSectorCount> to1 {};
    for (int s = 0; s < img::asSectorCount; ++s) {
        // The cells count channels from 1. A sector shown as 1 to 8 gives from0 = 0 and to1 = 8,
        // so to1 is also the 0-based channel just after the last one. A sector without bounds
        // gives -1 and 0.
        from0[size_t(s)] = shownBound(s, fromColumn) - 1;
        to1[size_t(s)] = shownBound(s, toColumn);
    }
    active_scenes::compose(*zr733_controller, sceneSpin->value() - 1, from0, to1);
    emit levelSetsComposed();
}

void as_conf_widget::createGroupsForAS()
{
    if (!vis_project)
        return;
    // The earlier range groups go first, so that pressing the button again replaces them and does
    // not add a second set.
    vis_project->removeRangeGroups();
    for (int s = 0; s < img::asSectorCount; ++s) {
        const int a = shownBound(s, fromColumn);
        const int b = shownBound(s, toColumn);
        qDebug() << a << b;
        if (a == 0 || b == 0)
            continue;
        // The name follows the sector's number, so skipped sectors leave gaps in the numbering.
        // Here both bounds are passed 0-based and inclusive: 1 to 8 becomes 0 and 7. The group
        // stays ours to delete when the project returns 0.
        auto* group = new efGroup(tr("Range_%1").arg(s + 1));
        // The project keeps a group only when a fixture joined it.
        if (vis_project->addRangeGroup(group, a - 1, b - 1) == 0)
            delete group;
    }
    // The Visual Project page counts the groups anew.
    vis_project->announce();
}
