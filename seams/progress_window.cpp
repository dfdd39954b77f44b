#include "progress_window.h"

#include <QCoreApplication>
#include <QIcon>
#include <QProgressDialog>
#include <memory>

namespace {

class RealProgressWindow final : public ProgressWindow
{
public:
    void setLabelText(const QString& text) override
    {
        label = text;
        if (dlg)
            dlg->setLabelText(text);
    }
    void setRange(int minimum, int maximum) override
    {
        lo = minimum;
        hi = maximum;
        if (dlg)
            dlg->setRange(minimum, maximum);
    }
    void setValue(int v) override
    {
        val = v;
        if (dlg)
            dlg->setValue(v);
    }
    int value() const override { return val; }
    void show() override
    {
        if (!dlg) {
            dlg = std::make_unique<QProgressDialog>();
            dlg->setCancelButton(nullptr);
            dlg->setMinimumDuration(0);
            dlg->setAutoClose(false);
            dlg->setAutoReset(false);
            dlg->setLabelText(label);
            dlg->setRange(lo, hi);
            dlg->setValue(val);
            if (!icon.isEmpty())
                dlg->setWindowIcon(QIcon(icon));
        }
        dlg->show();
    }
    void hide() override
    {
        if (dlg)
            dlg->hide();
    }
    void setWindowIcon(const QString& resource) override
    {
        icon = resource;
        if (dlg)
            dlg->setWindowIcon(QIcon(resource));
    }

private:
    std::unique_ptr<QProgressDialog> dlg;
    QString label;
    QString icon;
    int lo = 0, hi = 100, val = 0;
};

ProgressWindow* makeReal() { return new RealProgressWindow; }
ProgressWindowMaker maker = nullptr;

} // namespace

ProgressWindow* newProgressWindow() { return maker ? maker() : makeReal(); }

void setProgressWindowMaker(ProgressWindowMaker m) { maker = m; }
