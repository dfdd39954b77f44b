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
    zr733_controller_class* model;
    QWidget page;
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
