// Copying whole items (levels, times, description) within the configuration
// and from another configuration file read into a temporary configuration,
// shared by the scene and mask editors.

#include "ascene_mask_editor.h"
#include "admx512_sliders_widget.h"
#include "admx_slider_widget.h"
#include "model/clear_flags.h"
#include "model/dmx_sheet_reader.h"
#include "model/temporary_config.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cstring>

ascene_mask_editor::~ascene_mask_editor()
{
    // The page may be gone already: only what the editor owns is touched.
    // The slider bank and the group slider are never shown and have no
    // parent (their widgets lie on the page): they are ours.
    delete tmpDev;
    tmpDev = nullptr;
    delete sliderBank;
    sliderBank = nullptr;
    // Only if its tab was made: the tab is not made just to be taken down.
    delete groupSlider.made();
    groupSlider = nullptr;
}

void ascene_mask_editor::connectCopying()
{
    connect(releaseButton, &QPushButton::clicked, this, &ascene_mask_editor::destTmpDev);
    connect(copyButton, &QPushButton::clicked, this, &ascene_mask_editor::copyScene);
    connect(copyFrom, &QSpinBox::valueChanged, this, &ascene_mask_editor::sourceDesc);
    connect(altCopyFrom, &QSpinBox::valueChanged, this, &ascene_mask_editor::lowLimit_2);
    connect(altBrowseButton, &QPushButton::clicked, this, &ascene_mask_editor::browseFile);
    connect(altOpenButton, &QPushButton::clicked, this, &ascene_mask_editor::readFile);
    connect(altCopyButton, &QPushButton::clicked, this, &ascene_mask_editor::copyAltScene);
}

// One item: the levels of the channels in use, the fade times (and a scene's
// duration; a mask keeps its own) and the description. Everything else of
// the destination, a scene's coupled group included, stays.
void ascene_mask_editor::copyItem(const zr733_controller_class& source, int from, int to)
{
    const int channels = qBound(1, dmxChannelCount, int(img::channelCount));
    u8* d = image();
    std::memmove(d + kind.level(to, 0), source.confData + kind.level(from, 0), size_t(channels));
    const u32 src = kind.record(from);
    const u32 dst = kind.record(to);
    put16(d, dst + img::recRise, get16(source.confData, src + img::recRise));
    if (kind.scenes)
        put16(d, dst + img::recLast, get16(source.confData, src + img::recLast));
    put16(d, dst + img::recFall, get16(source.confData, src + img::recFall));
    kind.description(zr733_controller, to)
        = kind.scenes ? source.sceneDesc[size_t(from)] : source.maskDesc[size_t(from)];
}

void ascene_mask_editor::copyItems(const zr733_controller_class& source, int first, int last)
{
    const int destination = currentScene;
    const int count = qMin(last - first + 1, kind.itemCount - destination);
    // A range copied a few items higher within the same configuration would
    // otherwise read items it has just overwritten and repeat its first
    // ones: copied from the top down, every item arrives as it was.
    const bool downwards = &source == zr733_controller && destination > first;
    for (int i = 0; i < count; ++i) {
        const int k = downwards ? count - 1 - i : i;
        copyItem(source, first + k, destination + k);
    }
}

// The list and the page as the copy left them, also when nothing was copied.
// The list's rows are not elided first: the reload writes every row's whole
// text over it at once, so the list ends the same, and a copy of a few
// items does not rewrite all 3072 rows twice.
void ascene_mask_editor::reloadAfterCopy() { refresh(); }

void ascene_mask_editor::copyScene()
{
    const int first = copyFrom->value() - 1;
    const int last = copyTo->value() - 1;
    if (currentScene == first) {
        prompt().information(runHooks().dialogParent(), pageText("Useless action!"),
            kindText(QT_TRANSLATE_NOOP("ascene_settings_widget", "Choose different source scene!"),
                QT_TRANSLATE_NOOP("amask_settings_widget", "Choose different source mask!")));
        return;
    }
    copyItems(*zr733_controller, first, last);
    reloadAfterCopy();
}

void ascene_mask_editor::copyAltScene()
{
    if (!tmpDev)
        return;
    copyItems(*tmpDev, altCopyFrom->value() - 1, altCopyTo->value() - 1);
    reloadAfterCopy();
}

void ascene_mask_editor::sourceDesc(int value)
{
    showDescription(sourceDescEdit, kind.description(zr733_controller, qBound(1, value, kind.itemCount) - 1));
    copyTo->setMinimum(value);
}

void ascene_mask_editor::lowLimit_2(int value)
{
    altCopyTo->setMinimum(value);
    if (tmpDev)
        showDescription(sourceDescEdit, kind.description(tmpDev, qBound(1, altCopyFrom->value(), kind.itemCount) - 1));
}

void ascene_mask_editor::browseFile()
{
    const QString start = altFileEdit->text().isEmpty() ? QStringLiteral("./") : altFileEdit->text();
    const QString name
        = prompt().openFileName(nullptr, pageText("Choose a project description file for Zr733 controller"), start,
            kindText(QT_TRANSLATE_NOOP("ascene_settings_widget",
                         "Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)"),
                // The program's own files first, as every other open dialog.
                QT_TRANSLATE_NOOP("amask_settings_widget",
                    "Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)")));
    if (name.isEmpty())
        return;
    altFileEdit->setText(name);
    readFile();
}

void ascene_mask_editor::readFile()
{
    // Copy is offered only from a file that loaded whole: a refused or
    // half-read file would otherwise overwrite good items with its remains.
    // It leaves no file, as Release does.
    if (!readTemporaryConfig(tmpDev, altFileEdit->text())) {
        destTmpDev();
        return;
    }
    altCopyButton->setEnabled(true);
    lowLimit_2(altCopyFrom->value());
}

void ascene_mask_editor::destTmpDev()
{
    delete tmpDev;
    tmpDev = nullptr;
    // A tab not made yet comes with the button disabled.
    if (QPushButton* button = altCopyButton.made())
        button->setEnabled(false);
    // Nothing of a file gone stays on the source line: it names this
    // configuration's source item again, as before any file was read.
    showCopySource();
}

void ascene_mask_editor::clrCfg()
{
    if (!tmpDev)
        return;
    tmpDev->ClearConfig(clrAll);
    altCopyButton->setEnabled(false);
    sourceDescEdit->clear();
}

QString ascene_mask_editor::kindText(const char* sceneText, const char* maskText, int n) const
{
    return QCoreApplication::translate(kind.context, kind.scenes ? sceneText : maskText, nullptr, n);
}
