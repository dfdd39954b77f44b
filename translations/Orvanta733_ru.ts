<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>DTL_widget</name>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Только днём</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Только ночью</translation>
    </message>
    <message>
        <source>Set manually</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>%1 - %2 </source>
        <translation>%1 - %2 </translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>YVO ZR733 visualisation</source>
        <translation>Визуализация YVO ZR733</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Select zoom</source>
        <translation>Выбор масштаба</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Осветлить фон</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <source>Select group</source>
        <translation>Выделить группу</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation>Сменить режим</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>400%</source>
        <translation>400%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Обратить выделение</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Подогнать</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Quick fixtures addressing</source>
        <translation>Быстрая адресация приборов</translation>
    </message>
    <message>
        <source>Show fixture list</source>
        <translation>Список приборов</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation>Вход DMX</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Внутренние события</translation>
    </message>
    <message>
        <source>Delayed Events</source>
        <translation>Задержки</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Пульт ДУ</translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation>Выход DMX</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Сцены</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Цепочки</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Визуальный проект</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Активные сцены</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Compound scenes edition</source>
        <translation>Правка составных сцен</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Описания</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
</context>
<context>
    <name>ModiFxt_class</name>
    <message>
        <source>Fixture No. %1</source>
        <translation>Прибор № %1</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>provider</comment>
        <translation>&lt;выберите&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>model</comment>
        <translation>&lt;выберите&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>variant</comment>
        <translation>&lt;выберите&gt;</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>базовый</translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Таблица переназначения (пусто)</translation>
    </message>
    <message>
        <source>Relocation table</source>
        <translation>Таблица переназначения</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>Каналы DMX</translation>
    </message>
    <message>
        <source>The fixture&apos;s channels must lie within DMX channels 1 to 512:
choose a lower start channel!</source>
        <translation>Каналы прибора должны лежать в пределах каналов DMX 1–512:
выберите меньший начальный канал!</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>The model chosen is in no fixtures library in use:
read its library again or choose another one!</source>
        <translation>Выбранной модели нет ни в одной используемой библиотеке приборов:
прочитайте её библиотеку заново или выберите другую!</translation>
    </message>
</context>
<context>
    <name>ModiGrp_class</name>
    <message>
        <source>Membership of &quot;%1&quot;</source>
        <translation>Состав «%1»</translation>
    </message>
    <message>
        <source>-- no name --</source>
        <translation>-- без имени --</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Неверный ввод</translation>
    </message>
    <message>
        <source>Set the group name!</source>
        <translation>Задайте имя группы!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved for the selected fixtures!
Choose another name!</source>
        <translation>Имя «%1» зарезервировано для выделенных приборов!
Выберите другое имя!</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>StL_widget</name>
    <message>
        <source>State %1%2</source>
        <translation>Состояние %1%2</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>без имени...</translation>
    </message>
</context>
<context>
    <name>StateConds</name>
    <message>
        <source>State limits</source>
        <translation>Условия состояний</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>admx512_sliders_widget</name>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Compound scene: </source>
        <translation>Составная сцена: </translation>
    </message>
    <message>
        <source>Scene: </source>
        <translation>Сцена: </translation>
    </message>
</context>
<context>
    <name>admx_slider_widget</name>
    <message>
        <source>Value</source>
        <translation>Знач.</translation>
    </message>
</context>
<context>
    <name>aevents_clock_set_widget</name>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
</context>
<context>
    <name>aevents_clock_widget</name>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Sunrise Event Delay</source>
        <translation>Сдвиг события восхода</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> мин.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>column name</comment>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Восход</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <comment>column name</comment>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Закат</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <comment>timer with number</comment>
        <translation>Таймер %1</translation>
    </message>
    <message>
        <source>Timer
no. %1</source>
        <translation>Таймер
№ %1</translation>
    </message>
    <message>
        <source>      %1%2 h %3 min.</source>
        <translation>      %1%2 ч %3 мин.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>выключен</translation>
    </message>
    <message>
        <source>Sunset Event Delay</source>
        <translation>Сдвиг события заката</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Sunrise and sunset cannot both be delayed by -5 min.: the controller would take it for sun events switched off.</source>
        <translation>Восход и закат нельзя одновременно сдвинуть на -5 мин.: контроллер сочтёт солнечные события выключенными.</translation>
    </message>
</context>
<context>
    <name>aevents_conf_widget</name>
    <message>
        <source>Add</source>
        <translation>Добав.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Удал.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копир.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вклеить</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Перед</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>This delay is locked!</source>
        <translation>Эта задержка заблокирована!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> Недопустимое значение!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Разрешающий вход уже задан: </translation>
    </message>
    <message>
        <source>Not pasted:</source>
        <translation>Не вклеено:</translation>
    </message>
    <message>
        <source>Enabling stands only on an input&apos;s events (Enable, Disable)
or on a key&apos;s &quot;pressed&quot; event (Toggle).</source>
        <translation>Разрешение возможно только в событиях входа (Разрешить, Запретить)
или в событии «нажата» кнопки (Переключить).</translation>
    </message>
</context>
<context>
    <name>aevents_dlyd_widget</name>
    <message>
        <source>Delay No.</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Delay 1</source>
        <translation>Задерж. 1</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Delay description:</source>
        <translation>Описание задержки:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Задерж. %1</translation>
    </message>
</context>
<context>
    <name>aevents_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation>Канал DMX</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation>Кан. DMX %1 (Выкл) - </translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation>Кан. DMX %1 (Вкл) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation>Канал DMX %1 (%2)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
</context>
<context>
    <name>aevents_dmxout_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation>Канал DMX</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation>Кан. DMX %1 (Выкл) - </translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation>Кан. DMX %1 (Вкл) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation>Канал DMX %1 (%2)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
</context>
<context>
    <name>aevents_inputs_widget</name>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Input 1 (On)</source>
        <translation>Вход 1 (Вкл)</translation>
    </message>
    <message>
        <source>Input %1 (Off) - </source>
        <translation>Вход %1 (Выкл) - </translation>
    </message>
    <message>
        <source>Input %1 (On) - </source>
        <translation>Вход %1 (Вкл) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Input %1 (Off)</source>
        <translation>Вход %1 (Выкл)</translation>
    </message>
    <message>
        <source>Input %1 (On)</source>
        <translation>Вход %1 (Вкл)</translation>
    </message>
    <message>
        <source>: Off</source>
        <translation>: Выкл</translation>
    </message>
    <message>
        <source>: On</source>
        <translation>: Вкл</translation>
    </message>
</context>
<context>
    <name>aevents_ired_widget</name>
    <message>
        <source>pressed</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>повтор</translation>
    </message>
    <message>
        <source>released</source>
        <translation>отпущена</translation>
    </message>
    <message>
        <source>pres.</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>rept.</source>
        <translation>повт.</translation>
    </message>
    <message>
        <source>rlsd.</source>
        <translation>отпущ.</translation>
    </message>
    <message>
        <source>Btn %1 pres. - </source>
        <translation>Кн. %1 нажата - </translation>
    </message>
    <message>
        <source>Btn %1 rept. - </source>
        <translation>Кн. %1 повт. - </translation>
    </message>
    <message>
        <source>Btn %1 rlsd. - </source>
        <translation>Кн. %1 отпущ. - </translation>
    </message>
    <message>
        <source>R. C. Buttons</source>
        <translation>Кнопки пульта ДУ</translation>
    </message>
    <message>
        <source>Button No. 1 pressed</source>
        <translation>Кнопка № 1 нажата</translation>
    </message>
    <message>
        <source>Btn %1 %2 - </source>
        <translation>Кн. %1 %2 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Button No. %1</source>
        <translation>Кнопка № %1</translation>
    </message>
</context>
<context>
    <name>aevents_page_frame</name>
    <message>
        <source>Event description:</source>
        <translation>Описание события:</translation>
    </message>
</context>
<context>
    <name>aevents_tableview_delegate</name>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Заморозить</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Разморозить</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Inc. brightness</source>
        <translation>Ярче</translation>
    </message>
    <message>
        <source>Dec. brightness</source>
        <translation>Темнее</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Задать яркость</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>Вкл монопольно</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Следующий шаг</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Деактивировать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Увелич. интенсивн.</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Уменьш. интенсивн.</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Задать интенсивн.</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Запретить</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Panel </source>
        <translation>Панель </translation>
    </message>
    <message>
        <source>Msg </source>
        <translation>Сообщ. </translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence #%2!</source>
        <translation>Задержка № %1 заблокирована цепочкой № %2!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> Недопустимое значение!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Разрешающий вход уже задан: </translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>Задержка уже используется!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Действие не выполнено!</translation>
    </message>
    <message>
        <source>Some delays are blocked by sequences!</source>
        <translation>Некоторые задержки заблокированы цепочками!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>Задано слишком много задержек!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>aevents_tableview_widget</name>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Enabling</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Задать состояние</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Сохранение шоу</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Цепочка</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>DMX Transmission</source>
        <translation>Передача DMX</translation>
    </message>
    <message>
        <source>Msg for panel</source>
        <translation>Сообщ. на панель</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Активные сцены</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Заморозить</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Разморозить</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>Вкл монопольно</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Запретить</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Деактивировать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Следующий шаг</translation>
    </message>
    <message>
        <source>Increase brightness</source>
        <translation>Увеличить яркость</translation>
    </message>
    <message>
        <source>Decrease brightness</source>
        <translation>Уменьшить яркость</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Задать яркость</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Увелич. интенсивн.</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Уменьш. интенсивн.</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Задать интенсивн.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Панель %1</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Сообщ. %1</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Только ночью</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Только днём</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Daytime Limits</source>
        <translation>День/ночь</translation>
    </message>
    <message>
        <source>State Limits</source>
        <translation>Состояния</translation>
    </message>
</context>
<context>
    <name>aevents_vkeys_widget</name>
    <message>
        <source>Internal Events</source>
        <translation>Внутренние события</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Включение питания</translation>
    </message>
    <message>
        <source>Internal Event %1 - </source>
        <translation>Внутр. событие %1 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Int. ev. %1 - </source>
        <translation>Внутр. соб. %1 - </translation>
    </message>
    <message>
        <source>Internal Event %1</source>
        <translation>Внутреннее событие %1</translation>
    </message>
</context>
<context>
    <name>amask_settings_widget</name>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Маска %1</translation>
    </message>
    <message>
        <source>Mask: %1</source>
        <translation>Маска: %1</translation>
    </message>
    <message>
        <source>Clear whole mask</source>
        <translation>Очистить всю маску</translation>
    </message>
    <message>
        <source>Import / Export Masks</source>
        <translation>Импорт / экспорт масок</translation>
    </message>
    <message>
        <source>Relocate masks:</source>
        <translation>Сдвиг масок на:</translation>
    </message>
    <message>
        <source>Choose different source mask!</source>
        <translation>Выберите другую исходную маску!</translation>
    </message>
    <message>
        <source>Choose masks&apos; value sheet</source>
        <translation>Выберите таблицу значений масок</translation>
    </message>
    <message>
        <source>Choose file to save masks</source>
        <translation>Выберите файл для сохранения масок</translation>
    </message>
    <message>
        <source>Export masks:</source>
        <translation>Экспорт масок:</translation>
    </message>
    <message>
        <source>Required number of masks exceeds Excel limits!
Continue anyway?</source>
        <translation>Нужное число масок превышает пределы Excel!
Всё равно продолжить?</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) exported!</source>
        <translation>
            <numerusform>Экспортирована %n маска!</numerusform>
            <numerusform>Экспортировано %n маски!</numerusform>
            <numerusform>Экспортировано %n масок!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Импорт масок:</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) imported!</source>
        <translation>
            <numerusform>Импортирована %n маска!</numerusform>
            <numerusform>Импортировано %n маски!</numerusform>
            <numerusform>Импортировано %n масок!</numerusform>
        </translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Отдельные каналы</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Группы каналов</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Нарастание:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Затухание:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Бесконечно</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверт.</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Выбрать все или...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>от </translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>В диапазоне</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Каждый</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Выполнить!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>установку значений</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>фейдером</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>копию</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>с переназнач.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Текущая конфигурация</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Другая конфигурация</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Бесполезное действие!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Выберите файл проекта для контроллера Zr733</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Нарушено правило!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>Все времена не могут быть равны 0!
Длительность будет исправлена.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>Таблицы DMX YVO (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>Неверный диапазон!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>Не удалось открыть файл %1 для записи!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>Запись файла %1 не удалась!
Файл остался без изменений.</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>Файлы проекта/конфигурации Orvanta 733 (*.cfg733;*.zrg;*.cfg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_delegate</name>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>бесконечно</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_widget</name>
    <message>
        <source>Scene No.</source>
        <translation>Сцена №</translation>
    </message>
    <message>
        <source>Fade Up Time</source>
        <translation>Нарастание</translation>
    </message>
    <message>
        <source>Duration | inf.</source>
        <translation>Длительность | беск.</translation>
    </message>
    <message>
        <source>Fade Down Time</source>
        <translation>Затухание</translation>
    </message>
    <message>
        <source>Prog. Time</source>
        <translation>Время прогр.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>  infinite</source>
        <translation>  бесконечно</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Нарушено правило!</translation>
    </message>
    <message>
        <source>Both times cannot equal 0!
Duration will be fixed.</source>
        <translation>Оба времени не могут быть равны 0!
Длительность будет исправлена.</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Fix all steps</source>
        <translation>Исправить все шаги</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>не определено</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>This action will remove last step from program.
	Really want to do so?</source>
        <translation>Это действие удалит последний шаг программы.
	Продолжить?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>About to remove a step from program.
	Really want to do so?</source>
        <translation>Шаг будет удалён из программы.
	Продолжить?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Copying failed!</source>
        <translation>Копирование не удалось!</translation>
    </message>
    <message>
        <source>Invalid selection!</source>
        <translation>Неверный выбор!</translation>
    </message>
    <message>
        <source>A program holds at most %1 steps: this paste removes %2 step(s) from the end of the program
and leaves out %3 of the copied steps.
	Really want to do so?</source>
        <translation>В программе не более %1 шагов: эта вставка удалит шагов в конце программы: %2,
и пропустит скопированных шагов: %3.
	Продолжить?</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>Вклеивание не удалось!</translation>
    </message>
    <message>
        <source>Algorithm error?</source>
        <translation>Ошибка алгоритма?</translation>
    </message>
</context>
<context>
    <name>aprogram_entry_delegate</name>
    <message>
        <source>Program </source>
        <translation>Программа </translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Шаг </translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Программа %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Шаг %1</translation>
    </message>
</context>
<context>
    <name>aprogram_settings_widget</name>
    <message>
        <source>Edit current scene</source>
        <translation>Правка сцены</translation>
    </message>
    <message>
        <source>Single Steps</source>
        <translation>Отдельные шаги</translation>
    </message>
    <message>
        <source>Groupped Steps</source>
        <translation>Группы шагов</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Program description:</source>
        <translation>Описание программы:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Прогр.:</translation>
    </message>
    <message>
        <source>Scenes&apos; Sequence</source>
        <translation>Порядок сцен</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копир.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вклеить</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Number of scenes in program:</source>
        <translation>Число сцен в программе:</translation>
    </message>
    <message>
        <source>Recurrences number:</source>
        <translation>Число повторов:</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>бесконечно</translation>
    </message>
    <message>
        <source>Chained event:</source>
        <translation>Связанное событие:</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sequence start</source>
        <translation>Старт цепочки</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Внутреннее событие</translation>
    </message>
    <message>
        <source>Fade down time after break:</source>
        <translation>Затухание после прерывания:</translation>
    </message>
    <message>
        <source>Do not use</source>
        <translation>Не использовать</translation>
    </message>
    <message>
        <source>Current scene description:</source>
        <translation>Описание текущей сцены:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверт.</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Выбрать все или...</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Каждый</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>В диапазоне</translation>
    </message>
    <message>
        <source>from </source>
        <translation>от </translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Выполнить!</translation>
    </message>
    <message>
        <source>Scene No.:</source>
        <translation>Сцена №:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Нарастание:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Бесконечно</translation>
    </message>
    <message>
        <source>Unused scenes pool starts from</source>
        <translation>Свободные сцены начиная с</translation>
    </message>
    <message>
        <source>Reverse steps&apos; order</source>
        <translation>Обратный порядок шагов</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Текущая конфигурация</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Do not copy scenes</source>
        <translation>Не копировать сцены</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Другая конфигурация</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Extra entries into existing programs:</source>
        <translation>Доп. входы в программы:</translation>
    </message>
    <message>
        <source>Start Program</source>
        <translation>Начальная программа</translation>
    </message>
    <message>
        <source>From step</source>
        <translation>С шага</translation>
    </message>
    <message>
        <source>As program</source>
        <translation>Как программа</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Убрать все</translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>Задержка уже используется!</translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence!
Corrected!</source>
        <translation>Задержка № %1 заблокирована цепочкой!
Исправлено!</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Program too short</source>
        <translation>Программа слишком короткая</translation>
    </message>
    <message>
        <source>Invalid step</source>
        <translation>Неверный шаг</translation>
    </message>
    <message>
        <source>Program exists!</source>
        <translation>Программа существует!</translation>
    </message>
    <message>
        <source>Do you want to overwrite program No. %1?</source>
        <translation>Перезаписать программу № %1?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>Extra Entries</source>
        <translation>Доп. входы</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>The programs did not all fit into the controller&apos;s memory when they were last stored,
so their earlier state cannot be restored. The programs stay as they are.</source>
        <translation>При последнем сохранении программы не поместились в память контроллера целиком,
поэтому их прежнее состояние восстановить нельзя. Программы остаются как есть.</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Бесполезное действие!</translation>
    </message>
    <message>
        <source>Choose another source!</source>
        <translation>Выберите другой источник!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Невыполнимое действие!</translation>
    </message>
    <message>
        <source>Program number limit exceeded!</source>
        <translation>Превышено число программ!</translation>
    </message>
    <message>
        <source>You are warned!</source>
        <translation>Вы предупреждены!</translation>
    </message>
    <message>
        <source>Ranges are overlapping!
Do you really want to copy?</source>
        <translation>Диапазоны перекрываются!
Всё равно копировать?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Выберите файл проекта для контроллера Zr733</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>Файлы проекта/конфигурации Orvanta 733 (*.zrg;*.cfg;*.cfg733);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Программа: %1</translation>
    </message>
</context>
<context>
    <name>as_conf_widget</name>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>Enable active scenes</source>
        <translation>Включить активные сцены</translation>
    </message>
    <message>
        <source>Starting from scene</source>
        <translation>Начиная со сцены</translation>
    </message>
    <message>
        <source>Starting int. event no.</source>
        <translation>С внутр. события №</translation>
    </message>
    <message>
        <source>Control channel no.</source>
        <translation>Управляющий канал №</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Нарастание:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Затухание:</translation>
    </message>
    <message>
        <source>Sector ranges</source>
        <translation>Секторы</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Channel from</source>
        <translation>Канал от</translation>
    </message>
    <message>
        <source>Channel to</source>
        <translation>Канал до</translation>
    </message>
    <message>
        <source>Generate groups for visual project</source>
        <translation>Создать группы для визуального проекта</translation>
    </message>
    <message>
        <source>Compose compound scenes</source>
        <translation>Собрать составные сцены</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>No enough memory!</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>Cannot create necessary associations!</source>
        <translation>Не удалось создать нужные связи!</translation>
    </message>
    <message>
        <source>Non separated ranges!</source>
        <translation>Диапазоны не разделены!</translation>
    </message>
    <message>
        <source>Some ranges has shared channels.
You have to separate them!
Nothing is saved!</source>
        <translation>Некоторые диапазоны имеют общие каналы.
Их нужно разделить!
Ничего не сохранено!</translation>
    </message>
    <message>
        <source>Invalid ranges!</source>
        <translation>Неверные диапазоны!</translation>
    </message>
    <message>
        <source>Sector %1 reaches beyond channel 512.
Nothing is saved!</source>
        <translation>Сектор %1 выходит за канал 512.
Ничего не сохранено!</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Активные сцены</translation>
    </message>
    <message>
        <source>The first scene, the first internal event and the control channel must be set.
Nothing is saved!</source>
        <translation>Нужно задать первую сцену, первое внутреннее событие и управляющий канал.
Ничего не сохранено!</translation>
    </message>
    <message>
        <source>Range_%1</source>
        <translation>Range_%1</translation>
    </message>
    <message>
        <source>Motion detected in sector %1</source>
        <translation>Движение в секторе %1</translation>
    </message>
    <message>
        <source>Immobility in sector %1</source>
        <translation>Неподвижность в секторе %1</translation>
    </message>
    <message>
        <source>Active scenes control value changed to range %1</source>
        <translation>Управление активными сценами: диапазон %1</translation>
    </message>
    <message>
        <source>scenes %1</source>
        <translation>сцены %1</translation>
    </message>
    <message>
        <source>events of inputs %1</source>
        <translation>события входов %1</translation>
    </message>
    <message>
        <source>internal events %1</source>
        <translation>внутренние события %1</translation>
    </message>
    <message>
        <source>Apply replaces what you put into:
%1
Replace it?</source>
        <translation>«Применить» заменит то, что вы задали в:
%1
Заменить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Fade times not set!</source>
        <translation>Времена нарастания и затухания не заданы!</translation>
    </message>
    <message>
        <source>Give the fade up and fade down times of the active scenes.
Nothing is saved!</source>
        <translation>Задайте времена нарастания и затухания активных сцен.
Ничего не сохранено!</translation>
    </message>
    <message>
        <source>Active scenes applied:
scenes %1-%2, internal events %3-%4.</source>
        <translation>Активные сцены применены:
сцены %1-%2, внутренние события %3-%4.</translation>
    </message>
</context>
<context>
    <name>as_edit_widget</name>
    <message>
        <source>Static</source>
        <translation>Статика</translation>
    </message>
    <message>
        <source>In motion</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Go to visual design mode</source>
        <translation>В режим проектирования</translation>
    </message>
</context>
<context>
    <name>ascene_groups_widget</name>
    <message>
        <source>Select group:</source>
        <translation>Выберите группу:</translation>
    </message>
    <message>
        <source>Group %1 members:</source>
        <translation>Состав группы %1:</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>Группа №</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add selected scene</source>
        <translation>Добавить выбранную сцену</translation>
    </message>
    <message>
        <source>Remove selected member</source>
        <translation>Убрать выбранную</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Сцена %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation>Нечего делать!</translation>
    </message>
    <message>
        <source>Scene %1 already coupled with group %2!</source>
        <translation>Сцена %1 уже связана с группой %2!</translation>
    </message>
    <message>
        <source>Scene %1 is coupled with group %2!</source>
        <translation>Сцена %1 связана с группой %2!</translation>
    </message>
    <message>
        <source>
Do you really move it to group %1?</source>
        <translation>
Действительно перенести её в группу %1?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Невыполнимое действие!</translation>
    </message>
    <message>
        <source>To many coupled scenes!</source>
        <translation>Слишком много связанных сцен!</translation>
    </message>
</context>
<context>
    <name>ascene_settings_widget</name>
    <message>
        <source>Coupled Scenes</source>
        <translation>Связанные сцены</translation>
    </message>
    <message>
        <source>Transparently from DMX input</source>
        <translation>Прозрачно со входа DMX</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Скрыть монитор</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохр. как</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Use of existing values</source>
        <translation>Имеющиеся значения</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Save as item</source>
        <translation>Сохранить в №</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Mixed (bigger win)</source>
        <translation>Смешать (больший)</translation>
    </message>
    <message>
        <source>Mixed linear</source>
        <translation>Смешать линейно</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Invert + overwrite</source>
        <translation>Инверсия + запись</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Сцена %1</translation>
    </message>
    <message>
        <source>Scene: %1</source>
        <translation>Сцена: %1</translation>
    </message>
    <message>
        <source>Clear channels</source>
        <translation>Очистить каналы</translation>
    </message>
    <message>
        <source>Import / Export Scenes</source>
        <translation>Импорт / экспорт сцен</translation>
    </message>
    <message>
        <source>Relocate scenes:</source>
        <translation>Сдвиг сцен на:</translation>
    </message>
    <message>
        <source>Choose different source scene!</source>
        <translation>Выберите другую исходную сцену!</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>Файлы проекта/конфигурации Orvanta 733 (*.zrg;*.cfg;*.cfg733);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Choose DMX value sheet</source>
        <translation>Выберите таблицу значений DMX</translation>
    </message>
    <message>
        <source>Choose file to save scenes</source>
        <translation>Выберите файл для сохранения сцен</translation>
    </message>
    <message>
        <source>Export scenes:</source>
        <translation>Экспорт сцен:</translation>
    </message>
    <message>
        <source>Required number of scenes exceeds Excel limits!
Continue anyway?</source>
        <translation>Нужное число сцен превышает пределы Excel!
Всё равно продолжить?</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) exported!</source>
        <translation>
            <numerusform>Экспортирована %n сцена!</numerusform>
            <numerusform>Экспортировано %n сцены!</numerusform>
            <numerusform>Экспортировано %n сцен!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Импорт сцен:</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) imported!</source>
        <translation>
            <numerusform>Импортирована %n сцена!</numerusform>
            <numerusform>Импортировано %n сцены!</numerusform>
            <numerusform>Импортировано %n сцен!</numerusform>
        </translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Ошибка контроллера</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Нет соединения!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Действие не выполнено!</translation>
    </message>
    <message>
        <source>Improper firmware!</source>
        <translation>Неподходящая прошивка!</translation>
    </message>
    <message>
        <source>To use the temporary transparency feature
firmware version 3.01.000 or higher is required.
Please upgrade!
Or set transparency manually for programming time.</source>
        <translation>Для временной прозрачности нужна
прошивка версии 3.01.000 или новее.
Обновите прошивку!
Или задайте прозрачность вручную на время программирования.</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>Выходные значения DMX</translation>
    </message>
    <message>
        <source>Data was not saved!</source>
        <translation>Данные не сохранены!</translation>
    </message>
    <message>
        <source>Bad choise!</source>
        <translation>Неверный выбор!</translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Отдельные каналы</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Группы каналов</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Нарастание:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Затухание:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Бесконечно</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверт.</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Выбрать все или...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>от </translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>В диапазоне</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Каждый</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Выполнить!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>установку значений</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>фейдером</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>копию</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>с переназнач.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Текущая конфигурация</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Другая конфигурация</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Бесполезное действие!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Выберите файл проекта для контроллера Zr733</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Нарушено правило!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>Все времена не могут быть равны 0!
Длительность будет исправлена.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>Таблицы DMX YVO (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>Неверный диапазон!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>Не удалось открыть файл %1 для записи!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>Запись файла %1 не удалась!
Файл остался без изменений.</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>aseq_conf_widget</name>
    <message>
        <source>Step No.</source>
        <translation>Шаг №</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Время задержки</translation>
    </message>
    <message>
        <source>Global Time</source>
        <translation>Общее время</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) </source>
        <translation>
            <numerusform>%n день </numerusform>
            <numerusform>%n дня </numerusform>
            <numerusform>%n дней </numerusform>
        </translation>
    </message>
    <message>
        <source>finish</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Действие не выполнено!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>Задано слишком много задержек!</translation>
    </message>
</context>
<context>
    <name>aseq_settings_widget</name>
    <message>
        <source>Sequences</source>
        <translation>Цепочки</translation>
    </message>
    <message>
        <source>Sequence No. %1</source>
        <translation>Цепочка № %1</translation>
    </message>
    <message>
        <source>Number of steps in sequence:</source>
        <translation>Число шагов в цепочке:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Finish
prev. step</source>
        <translation>Закончить
пред. шаг</translation>
    </message>
    <message>
        <source>Seq. description:</source>
        <translation>Описание цепочки:</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
</context>
<context>
    <name>asettings_clock_widget</name>
    <message>
        <source>Use system date and time</source>
        <translation>Системные дата и время</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Летнее время</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Лето</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Adjustment:</source>
        <translation>Поправка:</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Интерфейс USB</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Нет соединения!</translation>
    </message>
    <message>
        <source>Overdue firmware version!</source>
        <translation>Устаревшая версия прошивки!</translation>
    </message>
    <message>
        <source>Required core &quot;G&quot; or newer!</source>
        <translation>Нужно ядро «G» или новее!</translation>
    </message>
    <message>
        <source>Clock calibration setting
error!</source>
        <translation>Ошибка калибровки
часов!</translation>
    </message>
    <message>
        <source>Date and time setting
error!</source>
        <translation>Ошибка установки
даты и времени!</translation>
    </message>
    <message>
        <source>Date and time setting
successful!</source>
        <translation>Дата и время
установлены!</translation>
    </message>
    <message>
        <source>Clock calibration setting
successful!</source>
        <translation>Калибровка часов
выполнена!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>asettings_descs_widget</name>
    <message>
        <source>States</source>
        <translation>Состояния</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>RCU inputs</source>
        <translation>Кнопки пульта ДУ</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Сцены</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Delays ( Events: delay end )</source>
        <translation>Задержки ( События: конец задержки )</translation>
    </message>
    <message>
        <source>Sequences ( Events: sequence start )</source>
        <translation>Цепочки ( События: старт цепочки )</translation>
    </message>
    <message>
        <source>Events: DMX input</source>
        <translation>События: вход DMX</translation>
    </message>
    <message>
        <source>Events: DMX output</source>
        <translation>События: выход DMX</translation>
    </message>
    <message>
        <source>Events: internal</source>
        <translation>События: внутренние</translation>
    </message>
    <message>
        <source>Events: input state changed</source>
        <translation>События: смена состояния входа</translation>
    </message>
    <message>
        <source>Events: RCU keys events</source>
        <translation>События: кнопки пульта ДУ</translation>
    </message>
    <message>
        <source>Choose description category: </source>
        <translation>Категория описаний: </translation>
    </message>
    <message>
        <source>State </source>
        <translation>Состояние </translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Панель %1</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Вход %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Сцена %1</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Маска %1</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Программа %1</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Таймер %1</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Задержка %1</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Цепочка %1</translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation>Канал %1: %2</translation>
    </message>
    <message>
        <source>Internal event %1</source>
        <translation>Внутреннее событие %1</translation>
    </message>
    <message>
        <source>Input %1: %2</source>
        <translation>Вход %1: %2</translation>
    </message>
    <message>
        <source>Btn %1: %2</source>
        <translation>Кн. %1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>повтор</translation>
    </message>
    <message>
        <source>released</source>
        <translation>отпущена</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_in_widget</name>
    <message>
        <source>Limit input DMX channels to:</source>
        <translation>Ограничить входные каналы DMX до:</translation>
    </message>
    <message>
        <source>Checked channels can set scenes&apos; and masks&apos; phases</source>
        <translation>Отмеченные каналы могут задавать фазы сцен и масок</translation>
    </message>
    <message>
        <source>Choose all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>or choose every</source>
        <translation>или выбрать каждый</translation>
    </message>
    <message>
        <source>In range from</source>
        <translation>В диапазоне от</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверт.</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Выполнить!</translation>
    </message>
    <message>
        <source>Active Scenes control channel</source>
        <translation>Управляющий канал активных сцен</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>column title</comment>
        <translation>Канал DMX</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <comment>column title</comment>
        <translation>Настройка канала</translation>
    </message>
    <message>
        <source>DMX Channel: %1</source>
        <translation>Канал DMX: %1</translation>
    </message>
    <message>
        <source>DMX Ch. %1</source>
        <translation>Канал DMX %1</translation>
    </message>
</context>
<context>
    <name>asettings_inputs_widget</name>
    <message>
        <source>Unused</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>НР контакт</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>НЗ контакт</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>column name</comment>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Input Type</source>
        <comment>column name</comment>
        <translation>Тип входа</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Вход %1</translation>
    </message>
</context>
<context>
    <name>asettings_ired_tab</name>
    <message>
        <source>Orvanta RCU Settings (*.rcu)</source>
        <translation>Настройки пульта ДУ Orvanta (*.rcu)</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>column name</comment>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>column name</comment>
        <translation>Код</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Прочитать из файла</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Read from controller</source>
        <translation>Прочитать из контроллера</translation>
    </message>
    <message>
        <source>Send to controller</source>
        <translation>Передать в контроллер</translation>
    </message>
    <message>
        <source>Clear settings</source>
        <translation>Очистить настройки</translation>
    </message>
    <message>
        <source>Current system address:</source>
        <translation>Текущий системный адрес:</translation>
    </message>
    <message>
        <source>System Address</source>
        <translation>Системный адрес</translation>
    </message>
    <message>
        <source>Do not use RCU</source>
        <translation>Без пульта ДУ</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Заданный</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Get from RCU</source>
        <translation>Считать с пульта</translation>
    </message>
    <message>
        <source>Selected Button</source>
        <translation>Выбранная кнопка</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Forced code</source>
        <translation>Заданный код</translation>
    </message>
    <message>
        <source>Get code from RCU</source>
        <translation>Код с пульта</translation>
    </message>
    <message>
        <source>Button description</source>
        <translation>Описание кнопки</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>Btn %1</source>
        <translation>Кн. %1</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>не определено</translation>
    </message>
    <message>
        <source>Choose a RCU settings file for ZR733 controller</source>
        <translation>Выберите файл настроек пульта ДУ для контроллера ZR733</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>Не удалось открыть файл «%1» для записи!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>Не удалось открыть файл «%1»!</translation>
    </message>
    <message>
        <source>Undetermined RCU address value!</source>
        <translation>Адрес пульта ДУ не определён!</translation>
    </message>
    <message>
        <source>Invalid system address value!</source>
        <translation>Неверный системный адрес!</translation>
    </message>
    <message>
        <source>Undetermined key codes table!</source>
        <translation>Таблица кодов кнопок не определена!</translation>
    </message>
    <message>
        <source>Invalid key number!</source>
        <translation>Неверный номер кнопки!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>Неверный код кнопки!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Пульт ДУ:</translation>
    </message>
    <message>
        <source>Key codes and system address
read from the controller (%1).</source>
        <translation>Коды кнопок и системный адрес
прочитаны из контроллера (%1).</translation>
    </message>
    <message>
        <source>Key codes and system address
sent to the controller (%1) and saved there.</source>
        <translation>Коды кнопок и системный адрес
переданы в контроллер (%1) и сохранены в нём.</translation>
    </message>
    <message>
        <source>The system address, the 64 key codes and the
button descriptions will be cleared. Clear them?</source>
        <translation>Системный адрес, 64 кода кнопок и
описания кнопок будут очищены. Очистить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Ошибка данных!</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Игнорировать все</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Неверный файл!</translation>
    </message>
    <message>
        <source>This file is not a valid RCU settings file:
&quot;%1&quot;!</source>
        <translation>Этот файл не является файлом настроек пульта ДУ:
«%1»!</translation>
    </message>
    <message>
        <source>The controller takes key codes 0 to 63 only.
These buttons will be sent as not used:
%1
Send to the controller?</source>
        <translation>Контроллер принимает только коды кнопок от 0 до 63.
Эти кнопки будут переданы как неиспользуемые:
%1
Передать в контроллер?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Передать</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>btn_lbl</name>
    <message>
        <source>Descr.</source>
        <translation>Опис.</translation>
    </message>
</context>
<context>
    <name>chnlRelocator</name>
    <message>
        <source>DMX channels relocation</source>
        <translation>Переназначение каналов DMX</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>clearConf</name>
    <message>
        <source>Clear configuration</source>
        <translation>Очистка конфигурации</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Сцены</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Chained Events</source>
        <translation>Связанные события</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Описания</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>DMX Inputs</source>
        <translation>Входы DMX</translation>
    </message>
    <message>
        <source>Clear settings:</source>
        <translation>Очистить:</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Внутренние события</translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation>Выходы DMX</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>State &amp;&amp; Daytime Limits</source>
        <translation>Условия состояний &amp;&amp; дня/ночи</translation>
    </message>
    <message>
        <source>Delays &amp;&amp; Sequences</source>
        <translation>Задержки &amp;&amp; цепочки</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Sun Related Events</source>
        <translation>Солнечные события</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Визуальный проект</translation>
    </message>
    <message>
        <source>Active Scenes</source>
        <translation>Активные сцены</translation>
    </message>
</context>
<context>
    <name>ctrlChnls</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Приборы: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ctrlEffects</name>
    <message>
        <source>Fixture %1</source>
        <translation>Прибор %1</translation>
    </message>
    <message>
        <source>en</source>
        <translation>ru</translation>
    </message>
    <message>
        <source>Channel %1:%2 : </source>
        <translation>Канал %1:%2 : </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Канал %1: </translation>
    </message>
    <message>
        <source>No light control channels!</source>
        <translation>Нет каналов управления светом!</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Приборы: </translation>
    </message>
    <message>
        <source>Light control</source>
        <translation>Управление светом</translation>
    </message>
</context>
<context>
    <name>ctrl_monitor</name>
    <message>
        <source>Show inputs&apos; states</source>
        <translation>Состояния входов</translation>
    </message>
    <message>
        <source>Show input DMX values</source>
        <translation>Входные значения DMX</translation>
    </message>
    <message>
        <source>Show output DMX values</source>
        <translation>Выходные значения DMX</translation>
    </message>
    <message>
        <source>Show internal states</source>
        <translation>Внутренние состояния</translation>
    </message>
    <message>
        <source>Refresh rate (ms)</source>
        <translation>Период (мс)</translation>
    </message>
    <message>
        <source>Controller Monitoring</source>
        <translation>Мониторинг контроллера</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Ошибка контроллера</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Нет соединения!</translation>
    </message>
    <message>
        <source>Improper version</source>
        <translation>Неподходящая версия</translation>
    </message>
    <message>
        <source>This feature requests firmware version 3.00.0004 or higher!</source>
        <translation>Для этой функции нужна прошивка 3.00.0004 или новее!</translation>
    </message>
    <message>
        <source>Inputs&apos; states</source>
        <translation>Состояния входов</translation>
    </message>
    <message>
        <source>Input DMX values</source>
        <translation>Входные значения DMX</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>Выходные значения DMX</translation>
    </message>
    <message>
        <source>Internal states</source>
        <translation>Внутренние состояния</translation>
    </message>
    <message>
        <source>Active states</source>
        <translation>Активные состояния</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Активные сцены</translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation>Активные программы</translation>
    </message>
    <message>
        <source>Active masks</source>
        <translation>Активные маски</translation>
    </message>
    <message>
        <source>Active delays</source>
        <translation>Активные задержки</translation>
    </message>
</context>
<context>
    <name>delayTimeEdit</name>
    <message>
        <source>Defined</source>
        <translation>Задано</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>dgTimeRescale</name>
    <message>
        <source>Time scaling</source>
        <translation>Масштаб времени</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>100x</source>
        <translation>100x</translation>
    </message>
    <message>
        <source>10x</source>
        <translation>10x</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
</context>
<context>
    <name>dlgFixture</name>
    <message>
        <source>Descriptions</source>
        <translation>Описания</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Текущее положение</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Power reduced to</source>
        <translation>Мощность снижена до</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Вариант:</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>Каналы DMX</translation>
    </message>
    <message>
        <source>starting from </source>
        <translation>начиная с </translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Таблица переназначения (пусто)</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>dlgGroups</name>
    <message>
        <source>Group management</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Убрать все</translation>
    </message>
    <message>
        <source>Members:</source>
        <translation>Состав:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Добавить все</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Копир. выделение</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Прочие:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>dmxOutputSet</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Hysteresis level UP:</source>
        <translation>Гистерезис ВВЕРХ:</translation>
    </message>
    <message>
        <source>Hysteresis level DOWN:</source>
        <translation>Гистерезис ВНИЗ:</translation>
    </message>
    <message>
        <source>DMX Channel Values</source>
        <translation>Значения каналов DMX</translation>
    </message>
    <message>
        <source>Minimal value:</source>
        <translation>Минимальное значение:</translation>
    </message>
    <message>
        <source>Maximal value:</source>
        <translation>Максимальное значение:</translation>
    </message>
    <message>
        <source>Events Generation</source>
        <translation>Генерация событий</translation>
    </message>
    <message>
        <source>From channel</source>
        <translation>С канала</translation>
    </message>
    <message>
        <source>To channel</source>
        <translation>По канал</translation>
    </message>
    <message>
        <source>Number Of Channels</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>Output Channels Limit </source>
        <translation>Предел выходных каналов </translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation>Характеристика</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
    <message>
        <source>Non-linear</source>
        <translation>Нелинейная</translation>
    </message>
    <message>
        <source>DMX Input Signal Transmission</source>
        <translation>Передача входного сигнала DMX</translation>
    </message>
    <message>
        <source>Mark Between Frame Time</source>
        <translation>Пауза между кадрами (MBFT)</translation>
    </message>
    <message>
        <source> µs</source>
        <translation> µs</translation>
    </message>
    <message>
        <source>no delay</source>
        <translation>без задержки</translation>
    </message>
    <message>
        <source>Set MBFT to</source>
        <translation>Задать MBFT</translation>
    </message>
</context>
<context>
    <name>dmxReloc_class</name>
    <message>
        <source>Fixture channel</source>
        <translation>Канал прибора</translation>
    </message>
    <message>
        <source>DMX channel</source>
        <translation>Канал DMX</translation>
    </message>
    <message>
        <source>en</source>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>dmx_sheet_reader</name>
    <message>
        <source>The file is larger than %1 MB: it is no DMX sheet.</source>
        <translation>Файл больше %1 МБ: это не таблица DMX.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file holds nothing but its first line.</source>
        <translation>В файле только первая строка.</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 MB: the file is no DMX sheet.</source>
        <translation>Строка %1 длиннее %2 МБ: файл не является таблицей DMX.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 items; a sheet holds at most %3.</source>
        <translation>В строке %1 элементов: %2; в таблице их не более %3.</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Не удалось открыть файл %1!</translation>
    </message>
    <message>
        <source>Invalid DMX sheet!</source>
        <translation>Неверная таблица DMX!</translation>
    </message>
    <message>
        <source>No valid scenes found!</source>
        <translation>Верных сцен не найдено!</translation>
    </message>
    <message>
        <source>No valid masks found!</source>
        <translation>Верных масок не найдено!</translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Импорт сцен:</translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Импорт масок:</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>элемент %1</translation>
    </message>
    <message>
        <source>items %1-%2</source>
        <translation>элементы %1-%2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>канал %1</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>каналы %1</translation>
    </message>
    <message>
        <source>rise times</source>
        <translation>время нарастания</translation>
    </message>
    <message>
        <source>durations</source>
        <translation>длительности</translation>
    </message>
    <message>
        <source>fall times</source>
        <translation>время затухания</translation>
    </message>
    <message>
        <source>descriptions</source>
        <translation>описания</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1: %2 missing</source>
        <translation>%1 — нет: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more item(s)</source>
        <translation>
            <numerusform>и ещё %n элемент</numerusform>
            <numerusform>и ещё %n элемента</numerusform>
            <numerusform>и ещё %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>The sheet does not hold these items whole:
%1

Import what it holds? The rest of these items stays as it is.</source>
        <translation>Таблица содержит эти элементы не полностью:
%1

Импортировать то, что есть? Остальное в этих элементах не изменится.</translation>
    </message>
    <message>
        <source>Import what is there</source>
        <translation>Импортировать имеющееся</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The sheet gives no level, time or description for any item.</source>
        <translation>Таблица не задаёт ни уровня, ни времени, ни описания ни для одного элемента.</translation>
    </message>
</context>
<context>
    <name>dmx_value_class</name>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>без имени...</translation>
    </message>
</context>
<context>
    <name>fixture_info</name>
    <message>
        <source>undefined!</source>
        <translation>не задан!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>ru</translation>
    </message>
    <message>
        <source>No description!</source>
        <translation>Нет описания!</translation>
    </message>
    <message>
        <source>DMX channels from %1</source>
        <translation>Каналы DMX с %1</translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> по %1</translation>
    </message>
    <message>
        <source>DMX channels: </source>
        <translation>Каналы DMX: </translation>
    </message>
    <message>
        <source>Fixture No. %1</source>
        <translation>Прибор № %1</translation>
    </message>
    <message>
        <source>Position: %1 X %2</source>
        <translation>Положение: %1 X %2</translation>
    </message>
    <message>
        <source>Provider: %1</source>
        <translation>Производитель: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Модель: %1</translation>
    </message>
    <message>
        <source>Variant: %1</source>
        <translation>Вариант: %1</translation>
    </message>
    <message>
        <source>Label: &quot;%1&quot;</source>
        <translation>Метка: «%1»</translation>
    </message>
</context>
<context>
    <name>gui_class</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Обновление</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Открыть файл</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Открыть файл конфигурации</translation>
    </message>
    <message>
        <source>&amp;Save file</source>
        <translation>&amp;Сохранить файл</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Сохранить файл конфигурации</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>Clear current configuration</source>
        <translation>Очистить текущую конфигурацию</translation>
    </message>
    <message>
        <source>Operations on files and exit</source>
        <translation>Работа с файлами и выход</translation>
    </message>
    <message>
        <source>Change language to: </source>
        <translation>Сменить язык на: </translation>
    </message>
    <message>
        <source>Change application language</source>
        <translation>Сменить язык программы</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>Information about application</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Seq. start</source>
        <translation>Старт цепочки</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Внутр. соб.</translation>
    </message>
    <message>
        <source>DMX In</source>
        <translation>Вход DMX</translation>
    </message>
    <message>
        <source>DMX Out</source>
        <translation>Выход DMX</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>R. C. Key</source>
        <translation>Кнопка ДУ</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Enable / Disable Delay Times</source>
        <translation>Вкл / выкл задержки</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Масштаб времени</translation>
    </message>
    <message>
        <source>Events Generator</source>
        <translation>Генератор событий</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Enable Sunrise / Sunset Events</source>
        <translation>События восхода / заката</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Сведения о проекте</translation>
    </message>
    <message>
        <source>External fixtures library</source>
        <translation>Внешняя библиотека приборов</translation>
    </message>
    <message>
        <source>Old style project definition file</source>
        <translation>Файл проекта старого формата</translation>
    </message>
    <message>
        <source>Choose an upgrade file for YVO ZR733 controller</source>
        <translation>Выберите файл обновления для контроллера YVO ZR733</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Help</source>
        <translation>YVO Orvanta733 - Справка</translation>
    </message>
    <message>
        <source>Please call or send an email.</source>
        <translation>Позвоните или напишите письмо.</translation>
    </message>
    <message>
        <source>Software for ZR733 controller configuration.
Release:   </source>
        <translation>Программа настройки контроллера ZR733.
Версия:   </translation>
    </message>
    <message>
        <source>YVO Orvanta733 - About</source>
        <translation>YVO Orvanta733 - О программе</translation>
    </message>
    <message>
        <source>About Qt libraries: </source>
        <translation>О библиотеках Qt: </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>Нет соединения!</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Интерфейс USB</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>Ошибка управления!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Cannot write new language!</source>
        <translation>Не удалось сохранить новый язык!</translation>
    </message>
    <message>
        <source>View &amp;Inputs</source>
        <translation>&amp;Входы</translation>
    </message>
    <message>
        <source>Show inputs&apos; state in another window</source>
        <translation>Показать состояние входов в отдельном окне</translation>
    </message>
    <message>
        <source>View &amp;States</source>
        <translation>&amp;Состояния</translation>
    </message>
    <message>
        <source>Show internal states in another window</source>
        <translation>Показать внутренние состояния в отдельном окне</translation>
    </message>
    <message>
        <source>View &amp;DMX output</source>
        <translation>В&amp;ыход DMX</translation>
    </message>
    <message>
        <source>Show DMX output channels in another window</source>
        <translation>Показать выходные каналы DMX в отдельном окне</translation>
    </message>
    <message>
        <source>View DM&amp;X input</source>
        <translation>Вход &amp;DMX</translation>
    </message>
    <message>
        <source>Show DMX input channels in another window</source>
        <translation>Показать входные каналы DMX в отдельном окне</translation>
    </message>
    <message>
        <source>Design mode</source>
        <translation>Режим проектирования</translation>
    </message>
    <message>
        <source>Check or modify your visualisation project</source>
        <translation>Проверить или изменить проект визуализации</translation>
    </message>
    <message>
        <source>Visualisation mode</source>
        <translation>Режим визуализации</translation>
    </message>
    <message>
        <source>Visualise your show on the screen</source>
        <translation>Показать шоу на экране</translation>
    </message>
    <message>
        <source>Close aux. &amp;windows</source>
        <translation>&amp;Закрыть доп. окна</translation>
    </message>
    <message>
        <source>Close all auxiliary windows</source>
        <translation>Закрыть все дополнительные окна</translation>
    </message>
    <message>
        <source>C&amp;heck upgrades</source>
        <translation>&amp;Проверить обновления</translation>
    </message>
    <message>
        <source>Search for updates at YVO website</source>
        <translation>Искать обновления на сайте YVO</translation>
    </message>
    <message>
        <source>&amp;Upgrade ZR733</source>
        <translation>&amp;Обновить ZR733</translation>
    </message>
    <message>
        <source>Send upgrade to ZR733 controller</source>
        <translation>Передать обновление в контроллер ZR733</translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation>П&amp;роверить прошивку</translation>
    </message>
    <message>
        <source>Verify firmware</source>
        <translation>Проверить прошивку</translation>
    </message>
    <message>
        <source>How to get help</source>
        <translation>Как получить помощь</translation>
    </message>
    <message>
        <source>Auxiliary windows control</source>
        <translation>Управление доп. окнами</translation>
    </message>
    <message>
        <source>Firmware version management</source>
        <translation>Управление версиями прошивки</translation>
    </message>
    <message>
        <source>Short informations about application</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>Recalculate
project
times</source>
        <translation>Пересчитать
времена
проекта</translation>
    </message>
    <message>
        <source>Enable communication
with external panels</source>
        <translation>Связь с внешними
панелями</translation>
    </message>
    <message>
        <source>Start-up Time</source>
        <translation>Время включения</translation>
    </message>
    <message>
        <source>Shut-down Time</source>
        <translation>Время выключения</translation>
    </message>
    <message>
        <source>Location latitude:</source>
        <translation>Широта места:</translation>
    </message>
    <message>
        <source>Location longitude:</source>
        <translation>Долгота места:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Choose event:</source>
        <translation>Выберите событие:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Choose a file containing sunrise and sunset times</source>
        <translation>Выберите файл с временами восхода и заката</translation>
    </message>
    <message>
        <source>CSV sheets (*.csv)</source>
        <translation>Таблицы CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Не удалось открыть файл %1!</translation>
    </message>
    <message>
        <source>Cannot read times!</source>
        <translation>Не удалось прочитать времена!</translation>
    </message>
    <message>
        <source>Choose a file to save sunrise and sunset times</source>
        <translation>Выберите файл для сохранения времён восхода и заката</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>Не удалось открыть файл «%1» для записи!</translation>
    </message>
    <message>
        <source>Cannot save times!</source>
        <translation>Не удалось сохранить времена!</translation>
    </message>
    <message>
        <source>YVO</source>
        <translation>YVO</translation>
    </message>
    <message>
        <source>Telephone, fax and e-mail of the maker are given
in the documentation of your ZR733 controller.</source>
        <translation>Телефон, факс и e-mail производителя указаны
в документации контроллера ZR733.</translation>
    </message>
    <message>
        <source>The maker&apos;s full name, postal address, telephone, fax,
tax number and e-mail are given in the documentation
of your ZR733 controller.</source>
        <translation>Полное наименование, почтовый адрес, телефон, факс,
ИНН и e-mail производителя указаны в документации
контроллера ZR733.</translation>
    </message>
    <message>
        <source>Background image:</source>
        <translation>Фоновое изображение:</translation>
    </message>
    <message>
        <source>darkened</source>
        <translation>затемнено</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sketch image:</source>
        <translation>Эскиз:</translation>
    </message>
    <message>
        <source>brightened</source>
        <translation>осветлено</translation>
    </message>
    <message>
        <source>Project area:</source>
        <translation>Площадь:</translation>
    </message>
    <message>
        <source>mm    X</source>
        <translation>мм    X</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Refresh fixtures definition</source>
        <translation>Обновить описания приборов</translation>
    </message>
    <message>
        <source>Number of fixtures:</source>
        <translation>Число приборов:</translation>
    </message>
    <message>
        <source>Number of groups:</source>
        <translation>Число групп:</translation>
    </message>
    <message>
        <source>Project status:</source>
        <translation>Проект:</translation>
    </message>
    <message>
        <source>invalid!</source>
        <translation>неверен!</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Скрыть монитор</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>не прочитан</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>верен</translation>
    </message>
    <message>
        <source>sketch</source>
        <translation>эскиза</translation>
    </message>
    <message>
        <source>background</source>
        <translation>фона</translation>
    </message>
    <message>
        <source>Choose a %1 image for ZR733 visualisation project</source>
        <translation>Выберите изображение %1 для проекта визуализации ZR733</translation>
    </message>
    <message>
        <source>Image files (*.bmp; *.jpg; *.png)</source>
        <translation>Изображения (*.bmp; *.jpg; *.png)</translation>
    </message>
    <message>
        <source>No active library information!</source>
        <translation>Нет активной библиотеки!</translation>
    </message>
    <message>
        <source>Name field empty!</source>
        <translation>Поле имени пустое!</translation>
    </message>
    <message>
        <source>Choose a library file!</source>
        <translation>Выберите файл библиотеки!</translation>
    </message>
    <message>
        <source>read</source>
        <translation>прочитан</translation>
    </message>
    <message>
        <source>Choose a library file for ZR733 visualisation project</source>
        <translation>Выберите файл библиотеки для проекта визуализации ZR733</translation>
    </message>
    <message>
        <source>Light Fixtures Libraries (*.fxl)</source>
        <translation>Библиотеки приборов (*.fxl)</translation>
    </message>
    <message>
        <source>Choose a project file!</source>
        <translation>Выберите файл проекта!</translation>
    </message>
    <message>
        <source>Choose a definition file for ZR733 visualisation project</source>
        <translation>Выберите файл описания для проекта визуализации ZR733</translation>
    </message>
    <message>
        <source>Orvanta733 Visual Projects (*.zrp)</source>
        <translation>Визуальные проекты Orvanta733 (*.zrp)</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Check upgrades</source>
        <translation>YVO Orvanta733 - Обновления</translation>
    </message>
    <message>
        <source>The maker&apos;s update web page is not known to this release.
New firmware and program releases are named in the
documentation of your ZR733 controller.</source>
        <translation>Этой версии неизвестна страница обновлений производителя.
Новые версии прошивки и программы указаны
в документации контроллера ZR733.</translation>
    </message>
    <message>
        <source>Event generated: %1</source>
        <translation>Событие создано: %1</translation>
    </message>
    <message>
        <source>Sunrise and sunset times
calculated for %1.</source>
        <translation>Времена восхода и заката
рассчитаны на %1 г.</translation>
    </message>
    <message>
        <source>The configuration has been changed.
Do you want to save the changes?</source>
        <translation>Конфигурация была изменена.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>inKey_class</name>
    <message>
        <source>%1: Off</source>
        <translation>%1: Выкл</translation>
    </message>
    <message>
        <source>Undef.</source>
        <translation>Не зад.</translation>
    </message>
    <message>
        <source>%1: On</source>
        <translation>%1: Вкл</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>без имени...</translation>
    </message>
</context>
<context>
    <name>internal_states_texts</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>без имени...</translation>
    </message>
</context>
<context>
    <name>lightEffect</name>
    <message>
        <source>Fixture No. %1 </source>
        <translation>Прибор № %1 </translation>
    </message>
    <message>
        <source>: undefined!</source>
        <translation>: не задан!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
</context>
<context>
    <name>modiFunc</name>
    <message>
        <source>Fixture channels setting</source>
        <translation>Настройка каналов прибора</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
</context>
<context>
    <name>monitorek</name>
    <message>
        <source>monitorek</source>
        <translation>Монитор</translation>
    </message>
    <message>
        <source>Stop monitoring</source>
        <translation>Остановить мониторинг</translation>
    </message>
</context>
<context>
    <name>program_copy</name>
    <message>
        <source>Some problems</source>
        <translation>Есть проблемы</translation>
    </message>
    <message>
        <source>Supress warnings</source>
        <translation>Не предупреждать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Source program %1 does not exist!</source>
        <translation>Исходной программы %1 нет!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Destination program %1 does exist!</source>
        <translation>Целевая программа %1 уже есть!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Невыполнимое действие!</translation>
    </message>
    <message>
        <source>Scene number limit exceeded!</source>
        <translation>Превышено число сцен!</translation>
    </message>
</context>
<context>
    <name>program_list</name>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Program steps limit exceed!</source>
        <translation>Превышено число шагов программ!</translation>
    </message>
</context>
<context>
    <name>reconnectDialog</name>
    <message>
        <source>Device not connected!</source>
        <translation>Устройство не подключено!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Сменить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Previously connected controller is no longer available!</source>
        <translation>Подключённый ранее контроллер больше не доступен!</translation>
    </message>
    <message>
        <source>
Retry or choose another device to connect.</source>
        <translation>
Повторите или выберите другое устройство.</translation>
    </message>
</context>
<context>
    <name>right_panel_widget</name>
    <message>
        <source>Connected</source>
        <translation>Подключён</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>Send config to ZR733</source>
        <translation>Передать в ZR733</translation>
    </message>
    <message>
        <source>Read config from ZR733</source>
        <translation>Прочитать из ZR733</translation>
    </message>
    <message>
        <source>Save config to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Read config from file</source>
        <translation>Прочитать из файла</translation>
    </message>
    <message>
        <source>Clear config</source>
        <translation>Очистить конфиг.</translation>
    </message>
    <message>
        <source>Connect with ZR733</source>
        <translation>Подключить ZR733</translation>
    </message>
    <message>
        <source>Disconnect ZR733</source>
        <translation>Отключить ZR733</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Заморозка</translation>
    </message>
    <message>
        <source>Restart ZR733</source>
        <translation>Перезапуск ZR733</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>ZR733 Controller</source>
        <translation>Контроллер ZR733</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Статус: </translation>
    </message>
    <message>
        <source>ZR733 working mode:</source>
        <translation>Режим работы ZR733:</translation>
    </message>
    <message>
        <source>S/N ----</source>
        <translation>S/N ----</translation>
    </message>
    <message>
        <source>F/W ver. ----</source>
        <translation>Версия ПО ----</translation>
    </message>
    <message>
        <source>Controller not frozen!</source>
        <translation>Контроллер не заморожен!</translation>
    </message>
    <message>
        <source>Controller still frozen!</source>
        <translation>Контроллер всё ещё заморожен!</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>Нет соединения!</translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <translation>Перезапуск не удался!</translation>
    </message>
    <message>
        <source>Configuration not sent!</source>
        <translation>Конфигурация не передана!</translation>
    </message>
    <message>
        <source>Configuration not read!</source>
        <translation>Конфигурация не прочитана!</translation>
    </message>
    <message>
        <source>Orvanta project description (*.cfg733;*.zrg)</source>
        <translation>Проект Orvanta (*.cfg733;*.zrg)</translation>
    </message>
    <message>
        <source>Orvanta 733 old-style config (*.cfg)</source>
        <translation>Конфигурация Orvanta 733 старого формата (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Выберите файл проекта для контроллера Zr733</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>Файлы проекта/конфигурации Orvanta 733 (*.cfg733;*.zrg;*.cfg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>A ZR733 controller is attached, but this user may not open it.
Install the program&apos;s udev rule (see README) and plug the controller in again.</source>
        <translation>Контроллер ZR733 подключён, но этому пользователю нельзя его открыть.
Установите правило udev программы (см. README) и переподключите контроллер.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>scNoDlg</name>
    <message>
        <source>Choose scene or step</source>
        <translation>Выбор сцены или шага</translation>
    </message>
    <message>
        <source>Choose scene number for visual design</source>
        <translation>Номер сцены для проектирования</translation>
    </message>
    <message>
        <source>or program/step number</source>
        <translation>или программа/шаг</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>static scene</source>
        <translation>статичная сцена</translation>
    </message>
    <message>
        <source>Choose active scenes control range</source>
        <translation>Выбор диапазона активных сцен</translation>
    </message>
    <message>
        <source>Choose range and mode</source>
        <translation>Выбор диапазона и режима</translation>
    </message>
</context>
<context>
    <name>setStateClass</name>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>When set</source>
        <translation>Если активно</translation>
    </message>
    <message>
        <source>When unset</source>
        <translation>Если неактивно</translation>
    </message>
</context>
<context>
    <name>showDesc_class</name>
    <message>
        <source>Item</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>timeRescaleDlg</name>
    <message>
        <source>%1x slower</source>
        <translation>в %1 раз медленнее</translation>
    </message>
    <message>
        <source>%1x faster</source>
        <translation>в %1 раз быстрее</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Time scaling</source>
        <translation>Масштаб времени</translation>
    </message>
    <message>
        <source>Some limits were reached!</source>
        <translation>Достигнуты некоторые пределы!</translation>
    </message>
</context>
<context>
    <name>timerEventSet</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
</context>
<context>
    <name>v_project</name>
    <message>
        <source>Incomplete fixture(s) found!</source>
        <translation>Найдены неполные приборы!</translation>
    </message>
    <message>
        <source>All fixtures should be completely defined
before entering visualisation mode!</source>
        <translation>Перед входом в режим визуализации
все приборы должны быть полностью описаны!</translation>
    </message>
    <message>
        <source>Incomplete data!</source>
        <translation>Неполные данные!</translation>
    </message>
    <message>
        <source>Check item &quot;%1&quot;!</source>
        <translation>Проверьте элемент «%1»!</translation>
    </message>
    <message>
        <source>Range boundary violation!</source>
        <translation>Выход за границу диапазона!</translation>
    </message>
    <message>
        <source>Fixture %1 violates range of group %2!</source>
        <translation>Прибор %1 выходит за диапазон группы %2!</translation>
    </message>
    <message>
        <source>Range_</source>
        <translation>Range_</translation>
    </message>
    <message>
        <source>Removing groups by ranges</source>
        <translation>Удаление групп по диапазонам</translation>
    </message>
    <message>
        <source>Removed %1 groups generated by active scenes!</source>
        <translation>Удалено групп, созданных активными сценами: %1!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Неверный файл!</translation>
    </message>
    <message>
        <source>This file is not a valid library file:
&quot;%1&quot;!</source>
        <translation>Этот файл не является библиотекой:
«%1»!</translation>
    </message>
    <message>
        <source>New fixture definitiions</source>
        <translation>Новые описания приборов</translation>
    </message>
    <message>
        <source>All definition of fixtures in project
will be replaced from external library!</source>
        <translation>Все описания приборов в проекте
будут заменены из внешней библиотеки!</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Undefined fixture model</source>
        <translation>Модель прибора не задана</translation>
    </message>
    <message>
        <source>This library does not contain definition
for fixture %1!</source>
        <translation>В этой библиотеке нет описания
прибора %1!</translation>
    </message>
    <message>
        <source>New fixture definitions</source>
        <translation>Новые описания приборов</translation>
    </message>
    <message>
        <source>All definition succesfully replaced!</source>
        <translation>Все описания заменены!</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>Не удалось открыть файл «%1»!</translation>
    </message>
    <message>
        <source>This file is not a valid project file:
&quot;%1&quot;!</source>
        <translation>Этот файл не является файлом проекта:
«%1»!</translation>
    </message>
    <message>
        <source>This file holds more than one library:
&quot;%1&quot;!</source>
        <translation>Этот файл содержит больше одной библиотеки:
«%1»!</translation>
    </message>
    <message>
        <source>This library file holds an element &quot;%2&quot; that belongs to no library:
&quot;%1&quot;!</source>
        <translation>Этот файл библиотеки содержит элемент «%2», не относящийся ни к одной библиотеке:
«%1»!</translation>
    </message>
    <message>
        <source>This library file holds no fixture model:
&quot;%1&quot;!</source>
        <translation>Этот файл библиотеки не содержит ни одной модели прибора:
«%1»!</translation>
    </message>
    <message>
        <source>Item %2 is defined twice in this library file:
&quot;%1&quot;!</source>
        <translation>Элемент %2 определён в этом файле библиотеки дважды:
«%1»!</translation>
    </message>
</context>
<context>
    <name>xml_report</name>
    <message>
        <source>Errors occured!</source>
        <translation>Произошли ошибки!</translation>
    </message>
    <message>
        <source>Errors parsing file
&quot;%1&quot; occured!
Refer to &quot;xml_report.log&quot;.</source>
        <translation>Ошибки при разборе файла
«%1»!
См. «xml_report.log».</translation>
    </message>
    <message>
        <source>File too large!</source>
        <translation>Файл слишком большой!</translation>
    </message>
    <message>
        <source>The file
&quot;%1&quot;
is larger than %2 MB, more than any such file can hold.
Nothing was read.</source>
        <translation>Файл
«%1»
больше %2 МБ — больше, чем может содержать такой файл.
Ничего не прочитано.</translation>
    </message>
</context>
<context>
    <name>zr733_controller_class</name>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Actions limit exceed!
The actions that do not fit are kept, but cannot be stored.</source>
        <translation>Превышено число действий!
Не поместившиеся действия сохранены в программе, но записать их нельзя.</translation>
    </message>
    <message>
        <source>Old-style file format!</source>
        <translation>Старый формат файла!</translation>
    </message>
    <message>
        <source>You have choosen old-style configuration file format!
Some informations will not be saved into file, and may get lost!
Continue anyway?</source>
        <translation>Выбран старый формат файла конфигурации!
Часть сведений не будет записана в файл и может быть потеряна!
Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Data write to file </source>
        <translation>Запись данных в файл </translation>
    </message>
    <message>
        <source>successful!</source>
        <translation>выполнена!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>не удалась!</translation>
    </message>
    <message>
        <source>Older version!</source>
        <translation>Старая версия!</translation>
    </message>
    <message>
        <source>The file contains previous version of configuration!
To convert it into current format try get
a converting program from YVO website!</source>
        <translation>Файл содержит конфигурацию прежней версии!
Для перевода в текущий формат возьмите
программу-конвертер на сайте YVO!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Неверный файл!</translation>
    </message>
    <message>
        <source>This file is not a valid project description file:
&quot;%1&quot;</source>
        <translation>Этот файл не является файлом проекта:
«%1»</translation>
    </message>
    <message>
        <source>Data read from file
    successful!</source>
        <translation>Чтение данных из файла
    выполнено!</translation>
    </message>
    <message>
        <source>Too many actions!
Only the first 8190 actions fit into the configuration.</source>
        <translation>Слишком много действий!
В конфигурацию помещаются только первые 8190 действий.</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

File corrupted.</source>
        <translation>Чтение данных из файла
       не удалось!

Файл повреждён.</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Not enough memory! Quitting!</source>
        <translation>Недостаточно памяти! Выход!</translation>
    </message>
    <message>
        <source>Configuration error:</source>
        <translation>Ошибка конфигурации:</translation>
    </message>
    <message>
        <source>Coupling tables are not coherent!<byte value="xd"/>
The first one was taken.</source>
        <translation>Таблицы связей не согласованы!<byte value="xd"/>
Взята первая из них.</translation>
    </message>
    <message>
        <source>The programs hold more steps than can be stored.
No time was rescaled.</source>
        <translation>В программах больше шагов, чем можно сохранить.
Ни одно время не изменено.</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Пропустить этот</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропустить все</translation>
    </message>
    <message>
        <source>Incomplete file!</source>
        <translation>Неполный файл!</translation>
    </message>
    <message>
        <source>Not all days of year are properly described!
	Continue anyway?</source>
        <translation>Не все дни года описаны правильно!
	Всё равно продолжить?</translation>
    </message>
    <message>
        <source>S/N </source>
        <translation>S/N </translation>
    </message>
    <message>
        <source>F/W ver. </source>
        <translation>Версия ПО </translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation>Чтение конфигурации...</translation>
    </message>
    <message>
        <source>Configuration reading
successful!</source>
        <translation>Чтение конфигурации
выполнено!</translation>
    </message>
    <message>
        <source>Configuration reading
 failed!</source>
        <translation>Чтение конфигурации
 не удалось!</translation>
    </message>
    <message>
        <source>Config and data writing
     failed!</source>
        <translation>Запись конфигурации и данных
     не удалась!</translation>
    </message>
    <message>
        <source>Sending configuration and data...</source>
        <translation>Передача конфигурации и данных...</translation>
    </message>
    <message>
        <source>Config and data writing
     successful!</source>
        <translation>Запись конфигурации и данных
     выполнена!</translation>
    </message>
    <message>
        <source>S/N ----</source>
        <translation>S/N ----</translation>
    </message>
    <message>
        <source>F/W ----</source>
        <translation>ПО ----</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Интерфейс USB</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Нет соединения!</translation>
    </message>
    <message>
        <source>Protocol error!</source>
        <translation>Ошибка протокола!</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Writing error!</source>
        <translation>Ошибка записи!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Обновление не удалось!</translation>
    </message>
    <message>
        <source>Upgrade successful!</source>
        <translation>Обновление выполнено!</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>Ошибка управления!</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Проверка прошивки</translation>
    </message>
    <message>
        <source>Verification successful!</source>
        <translation>Проверка пройдена!</translation>
    </message>
    <message>
        <source>Verification failed!</source>
        <translation>Проверка не пройдена!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; states!</source>
        <translation>Не удалось прочитать состояния входов!</translation>
    </message>
    <message>
        <source>Cannot establish monitoring!</source>
        <translation>Не удалось начать мониторинг!</translation>
    </message>
    <message>
        <source>Cannot initiate reading!</source>
        <translation>Не удалось начать чтение!</translation>
    </message>
    <message>
        <source>Reading error!</source>
        <translation>Ошибка чтения!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; configuration!</source>
        <translation>Не удалось прочитать настройку входов!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Пульт ДУ:</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>Операция не удалась!</translation>
    </message>
    <message>
        <source>Time exceeded!</source>
        <translation>Время истекло!</translation>
    </message>
    <message>
        <source>Invalid R. C. address!</source>
        <translation>Неверный адрес пульта ДУ!</translation>
    </message>
    <message>
        <source>Please select button!</source>
        <translation>Выберите кнопку!</translation>
    </message>
    <message>
        <source>Divergent key!</source>
        <translation>Несовпадающая кнопка!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>Неверный код кнопки!</translation>
    </message>
    <message>
        <source>RCU key code reading failed!</source>
        <translation>Не удалось прочитать код кнопки!</translation>
    </message>
    <message>
        <source>Invalid key code [%1]!</source>
        <translation>Неверный код кнопки [%1]!</translation>
    </message>
    <message>
        <source>Ambiguous R. C. address!</source>
        <translation>Неоднозначный адрес пульта ДУ!</translation>
    </message>
    <message>
        <source>RCU key code writing failed!</source>
        <translation>Не удалось записать код кнопки!</translation>
    </message>
    <message>
        <source>RCU address writing failed!</source>
        <translation>Не удалось записать адрес пульта ДУ!</translation>
    </message>
    <message>
        <source>RCU data saving failed!</source>
        <translation>Не удалось сохранить данные пульта ДУ!</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Файл не найден: </translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>File reading error: </source>
        <translation>Ошибка чтения файла: </translation>
    </message>
    <message>
        <source>File </source>
        <translation>Файл </translation>
    </message>
    <message>
        <source>
is not a proper upgrade file!</source>
        <translation>
не является файлом обновления!</translation>
    </message>
    <message>
        <source>The upgrade file is empty!</source>
        <translation>Файл обновления пуст!</translation>
    </message>
    <message>
        <source>Allocation error: </source>
        <translation>Ошибка выделения памяти: </translation>
    </message>
    <message>
        <source>CRC error in block %1</source>
        <translation>Ошибка CRC в блоке %1</translation>
    </message>
    <message>
        <source>Current version reading error!</source>
        <translation>Ошибка чтения текущей версии!</translation>
    </message>
    <message>
        <source>This relaese of firmware is already installed!</source>
        <translation>Эта версия прошивки уже установлена!</translation>
    </message>
    <message>
        <source>Do you really want to install older firmware release?</source>
        <translation>Действительно установить более старую версию прошивки?</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>Incorrect structure of block %1</source>
        <translation>Неверная структура блока %1</translation>
    </message>
    <message>
        <source>Verification error: block %1
address 0x%2</source>
        <translation>Ошибка проверки: блок %1
адрес 0x%2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Day %1: the time &quot;%2&quot; cannot be read.
Not all days of year are properly described!
	Continue anyway?</source>
        <translation>День %1: время «%2» не удаётся прочитать.
Не все дни года описаны правильно!
	Всё равно продолжить?</translation>
    </message>
    <message>
        <source>en</source>
        <translation>ru</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Это папка, а не файл</translation>
    </message>
    <message>
        <source>No permission to read the file</source>
        <translation>Нет прав на чтение файла</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

%1:
&quot;%2&quot;</source>
        <translation>Чтение данных из файла
       не удалось!

%1:
«%2»</translation>
    </message>
</context>
<context>
    <name>zrVGraph_class</name>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Invalid image file &quot;%1&quot;!</source>
        <translation>Неверный файл изображения «%1»!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: design mode</source>
        <translation>Визуализация Orvanta733: режим проектирования</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures on (offline)</source>
        <translation>Визуализация Orvanta733: все приборы включены (офлайн)</translation>
    </message>
    <message>
        <source>Light presentation</source>
        <translation>Показ света</translation>
    </message>
    <message>
        <source>All fixt. on</source>
        <translation>Все вкл</translation>
    </message>
    <message>
        <source>Show channels offline</source>
        <translation>Каналы офлайн</translation>
    </message>
    <message>
        <source>Show channels live</source>
        <translation>Каналы онлайн</translation>
    </message>
    <message>
        <source>Live design</source>
        <translation>Проектирование онлайн</translation>
    </message>
    <message>
        <source>Active scenes (compound)</source>
        <translation>Активные сцены (составные)</translation>
    </message>
    <message>
        <source>All fixt. off</source>
        <translation>Все выкл</translation>
    </message>
    <message>
        <source>Choose scene no. (1)</source>
        <translation>Выбор сцены № (1)</translation>
    </message>
    <message>
        <source>Group management</source>
        <translation>Управление группами</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Edit fixture</source>
        <translation>Изменить прибор</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер</translation>
    </message>
    <message>
        <source>Remove fixture</source>
        <translation>Удалить прибор</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Обратить выделение</translation>
    </message>
    <message>
        <source>Select this only</source>
        <translation>Выделить только его</translation>
    </message>
    <message>
        <source>Group membership</source>
        <translation>Членство в группах</translation>
    </message>
    <message>
        <source>Add fixture</source>
        <translation>Добавить прибор</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Вставить из буфера</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Осветлить фон</translation>
    </message>
    <message>
        <source>Dimm background</source>
        <translation>Затемнить фон</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures off (offline)</source>
        <translation>Визуализация Orvanta733: все приборы выключены (офлайн)</translation>
    </message>
    <message>
        <source>in motion</source>
        <translation>динамика</translation>
    </message>
    <message>
        <source>static</source>
        <translation>статика</translation>
    </message>
    <message>
        <source>Active compound scene (range %1, %2)</source>
        <translation>Активная составная сцена (диапазон %1, %2)</translation>
    </message>
    <message>
        <source>Program %1, step %2 (scene %3)</source>
        <translation>Программа %1, шаг %2 (сцена %3)</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Сцена %1</translation>
    </message>
    <message>
        <source>Choose range and mode (%1 %2)</source>
        <translation>Выбор диапазона и режима (%1 %2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1/%2)</source>
        <translation>Выбор сцены № (%1/%2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1)</source>
        <translation>Выбор сцены № (%1)</translation>
    </message>
    <message>
        <source>About this fixture...</source>
        <translation>Об этом приборе...</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>Выделенные</translation>
    </message>
    <message>
        <source>Light control by groups</source>
        <translation>Управление светом по группам</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Ошибка контроллера</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Нет соединения!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 offline</source>
        <translation>Визуализация Orvanta733: %1 офлайн</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 live design</source>
        <translation>Визуализация Orvanta733: %1 проектирование онлайн</translation>
    </message>
    <message>
        <source>Cannot start DMX monitor!</source>
        <translation>Не удалось запустить монитор DMX!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: live show</source>
        <translation>Визуализация Orvanta733: шоу онлайн</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 </source>
        <translation>Визуализация Orvanta733: %1 </translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1</source>
        <translation>Визуализация Orvanta733: %1</translation>
    </message>
    <message>
        <source>Do you really want to replace compound scene #%1
with compound scene #%2 ?</source>
        <translation>Действительно заменить составную сцену № %1
составной сценой № %2?</translation>
    </message>
    <message>
        <source>Do you really want to replace scene #%1
with scene #%2 ?</source>
        <translation>Действительно заменить сцену № %1
сценой № %2?</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Да!</translation>
    </message>
</context>
</TS>
