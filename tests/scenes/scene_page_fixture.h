/*
 * Builds a model or borrows one, sets its output channel count and puts one of the two editors on
 * a parent widget. The accessors then read and write levels and fields straight in the model's
 * image, past the editor, while choose() goes through the editor's own list. fillItems() writes
 * the same kind of image but needs no page, only a controller and a kind.
 */
#pragma once
// A scene or mask editor page on a widget of its own, over a fresh model,
// with scripted prompts.

#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QTableWidget>

#include <memory>

struct ScenePage
{
    FakePrompt prompts;
    std::unique_ptr<zr733_controller_class> own;
    // Set in both cases; `own` stays empty when the caller lends a model, which must then outlive
    // the page.
    zr733_controller_class* model;
    QWidget page;
    // Its parent is `page`, so it must go first: otherwise `page` would delete it as a child and
    // this pointer would delete it again.
    std::unique_ptr<ascene_mask_editor> editor;

    // `controller` null: a model of the page's own.
    explicit ScenePage(bool scenes, zr733_controller_class* controller = nullptr, int outCount = 512)
    {
        if (!controller) {
            own = std::make_unique<zr733_controller_class>();
            controller = own.get();
        }
        model = controller;
        put16(model->confData, img::dmxOutCount, u16(outCount));
        page.resize(860, 690);
        if (scenes)
            editor = std::make_unique<ascene_settings_widget>(model, &page);
        else
            editor = std::make_unique<amask_settings_widget>(model, &page);
    }
    ~ScenePage()
    {
        // The editor goes while its model still exists. The global pointer is cleared only if it
        // names this model, so another model's stays set.
        editor.reset();
        if (zr733_controller == model)
            zr733_controller = nullptr;
    }
    ascene_settings_widget* scenes() const { return qobject_cast<ascene_settings_widget*>(editor.get()); }
    const scene_mask_kind& kind() const { return editor->kind; }
    u8& level(int item, int c) { return model->confData[kind().level(item, c)]; }
    u16 field(int item, int f) const { return get16(model->confData, kind().record(item) + 2u * u32(f)); }
    void setField(int item, int f, u16 v) { put16(model->confData, kind().record(item) + 2u * u32(f), v); }
    QByteArray image() const { return QByteArray(reinterpret_cast<const char*>(model->confData), img::imageSize); }
    void choose(int item) { editor->sceneList->setCurrentCell(item, 0); }
};

// Every item of a kind different in every channel, time and description
// ("item <number>/<salt>").
inline void fillItems(zr733_controller_class& c, const scene_mask_kind& k, int salt)
{
    for (int i = 0; i < k.itemCount; ++i) {
        // Gives 1 to 251 for a salt of 0 or more, so no channel is left at 0: item 0, channel 84,
        // salt 0 is 252 % 251 + 1 = 2.
        for (int ch = 0; ch < img::channelCount; ++ch)
            c.confData[k.level(i, ch)] = u8((i * 7 + ch * 3 + salt) % 251 + 1);
        put16(c.confData, k.record(i) + img::recRise, u16(i + salt));
        put16(c.confData, k.record(i) + img::recLast, u16(10000 + i + salt));
        put16(c.confData, k.record(i) + img::recFall, u16(20000 + i + salt));
        // Takes no salt, so filling again with another salt leaves this field as it was.
        put16(c.confData, k.record(i) + img::recReserved, u16(30000 + i));
        k.description(&c, i) = QStringLiteral("item %1/%2").arg(i + 1).arg(salt);
    }
}
