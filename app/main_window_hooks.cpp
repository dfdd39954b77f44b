#include "main_window_hooks.h"

#include "app/gui_class.h"

main_window_hooks::main_window_hooks(gui_class* w)
    : window(w)
{
    setRunHooks(this);
}

main_window_hooks::~main_window_hooks()
{
    if (&runHooks() == this)
        setRunHooks(nullptr);
}

QWidget* main_window_hooks::dialogParent() { return window; }

void main_window_hooks::setWindowTitle(const QString& title) { window->setWindowTitle(title); }
