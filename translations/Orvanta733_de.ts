<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DTL_widget</name>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Nur tagsüber</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Nur nachts</translation>
    </message>
    <message>
        <source>Set manually</source>
        <translation>Manuell gesetzt</translation>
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
        <translation>YVO ZR733 – Visualisierung</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Select zoom</source>
        <translation>Zoom wählen</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Hintergrund aufhellen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select group</source>
        <translation>Gruppe auswählen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation>Modus wechseln</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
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
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Quick fixtures addressing</source>
        <translation>Schnelle Geräteadressierung</translation>
    </message>
    <message>
        <source>Show fixture list</source>
        <translation>Geräteliste anzeigen</translation>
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
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation>DMX-Eingang</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Interne Ereignisse</translation>
    </message>
    <message>
        <source>Delayed Events</source>
        <translation>Verzögerte Ereignisse</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fernbedienung</translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation>DMX-Ausgang</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Sequenzen</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Visualisierungsprojekt</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Aktive Szenen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Compound scenes edition</source>
        <translation>Verbundszenen bearbeiten</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Beschreibungen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>ModiFxt_class</name>
    <message>
        <source>Fixture No. %1</source>
        <translation>Gerät Nr. %1</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>provider</comment>
        <translation>&lt;auswählen&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>model</comment>
        <translation>&lt;auswählen&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>variant</comment>
        <translation>&lt;auswählen&gt;</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Umsetzungstabelle (leer)</translation>
    </message>
    <message>
        <source>Relocation table</source>
        <translation>Umsetzungstabelle</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>DMX-Kanäle</translation>
    </message>
    <message>
        <source>The fixture&apos;s channels must lie within DMX channels 1 to 512:
choose a lower start channel!</source>
        <translation>Die Kanäle des Geräts müssen zwischen DMX-Kanal 1 und 512 liegen:
Wählen Sie einen niedrigeren Startkanal!</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>The model chosen is in no fixtures library in use:
read its library again or choose another one!</source>
        <translation>Das gewählte Modell steht in keiner verwendeten Gerätebibliothek:
Lesen Sie seine Bibliothek erneut ein oder wählen Sie ein anderes!</translation>
    </message>
</context>
<context>
    <name>ModiGrp_class</name>
    <message>
        <source>Membership of &quot;%1&quot;</source>
        <translation>Mitgliedschaft in „%1“</translation>
    </message>
    <message>
        <source>-- no name --</source>
        <translation>-- ohne Namen --</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Ungültiger Eintrag</translation>
    </message>
    <message>
        <source>Set the group name!</source>
        <translation>Geben Sie den Gruppennamen ein!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved for the selected fixtures!
Choose another name!</source>
        <translation>Der Name „%1“ ist den ausgewählten Geräten vorbehalten!
Wählen Sie einen anderen Namen!</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Verzeichnis</translation>
    </message>
</context>
<context>
    <name>StL_widget</name>
    <message>
        <source>State %1%2</source>
        <translation>Zust. %1%2</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>unbenannt...</translation>
    </message>
</context>
<context>
    <name>StateConds</name>
    <message>
        <source>State limits</source>
        <translation>Zustandsbedingungen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>admx512_sliders_widget</name>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Compound scene: </source>
        <translation>Verbundszene: </translation>
    </message>
    <message>
        <source>Scene: </source>
        <translation>Szene: </translation>
    </message>
</context>
<context>
    <name>admx_slider_widget</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>aevents_clock_set_widget</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>aevents_clock_widget</name>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Sunrise Event Delay</source>
        <translation>Verzögerung Sonnenaufgang</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>column name</comment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <comment>column name</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <comment>timer with number</comment>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>Timer
no. %1</source>
        <translation>Timer
Nr. %1</translation>
    </message>
    <message>
        <source>      %1%2 h %3 min.</source>
        <translation>      %1%2 h %3 Min.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>Sunset Event Delay</source>
        <translation>Verzögerung Sonnenuntergang</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Sunrise and sunset cannot both be delayed by -5 min.: the controller would take it for sun events switched off.</source>
        <translation>Sonnenaufgang und Sonnenuntergang können nicht beide um -5 Min. verzögert werden: Der Controller würde dies als abgeschaltete Sonnenereignisse werten.</translation>
    </message>
</context>
<context>
    <name>aevents_conf_widget</name>
    <message>
        <source>Add</source>
        <translation>Anfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Davor</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>This delay is locked!</source>
        <translation>Diese Verzögerung ist gesperrt!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> Unzulässiger Wert!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Freigabeeingang bereits definiert: </translation>
    </message>
    <message>
        <source>Not pasted:</source>
        <translation>Nicht eingesetzt:</translation>
    </message>
    <message>
        <source>Enabling stands only on an input&apos;s events (Enable, Disable)
or on a key&apos;s &quot;pressed&quot; event (Toggle).</source>
        <translation>Eine Freigabe steht nur bei den Ereignissen eines Eingangs (Freigeben, Sperren)
oder beim Ereignis „gedrückt“ einer Taste (Umschalten).</translation>
    </message>
</context>
<context>
    <name>aevents_dlyd_widget</name>
    <message>
        <source>Delay No.</source>
        <translation>Verz. Nr.</translation>
    </message>
    <message>
        <source>Delay 1</source>
        <translation>Verz. 1</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Delay description:</source>
        <translation>Beschreibung der Verzögerung:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Verz. %1</translation>
    </message>
</context>
<context>
    <name>aevents_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation>DMX-Kanal</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation>DMX-K. %1 (Aus) - </translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation>DMX-K. %1 (Ein) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation>DMX-K. %1 (%2)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>aevents_dmxout_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation>DMX-Kanal</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation>DMX-K. %1 (Aus) - </translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation>DMX-K. %1 (Ein) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation>DMX-K. %1 (%2)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>aevents_inputs_widget</name>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Input 1 (On)</source>
        <translation>Eingang 1 (Ein)</translation>
    </message>
    <message>
        <source>Input %1 (Off) - </source>
        <translation>Eingang %1 (Aus) - </translation>
    </message>
    <message>
        <source>Input %1 (On) - </source>
        <translation>Eingang %1 (Ein) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Input %1 (Off)</source>
        <translation>Eingang %1 (Aus)</translation>
    </message>
    <message>
        <source>Input %1 (On)</source>
        <translation>Eingang %1 (Ein)</translation>
    </message>
    <message>
        <source>: Off</source>
        <translation>: Aus</translation>
    </message>
    <message>
        <source>: On</source>
        <translation>: Ein</translation>
    </message>
</context>
<context>
    <name>aevents_ired_widget</name>
    <message>
        <source>pressed</source>
        <translation>gedrückt</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>wiederholt</translation>
    </message>
    <message>
        <source>released</source>
        <translation>losgelassen</translation>
    </message>
    <message>
        <source>pres.</source>
        <translation>gedr.</translation>
    </message>
    <message>
        <source>rept.</source>
        <translation>wdh.</translation>
    </message>
    <message>
        <source>rlsd.</source>
        <translation>losg.</translation>
    </message>
    <message>
        <source>Btn %1 pres. - </source>
        <translation>Taste %1 gedr. - </translation>
    </message>
    <message>
        <source>Btn %1 rept. - </source>
        <translation>Taste %1 wdh. - </translation>
    </message>
    <message>
        <source>Btn %1 rlsd. - </source>
        <translation>Taste %1 losg. - </translation>
    </message>
    <message>
        <source>R. C. Buttons</source>
        <translation>FB-Tasten</translation>
    </message>
    <message>
        <source>Button No. 1 pressed</source>
        <translation>Taste Nr. 1 gedrückt</translation>
    </message>
    <message>
        <source>Btn %1 %2 - </source>
        <translation>Taste %1 %2 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Button No. %1</source>
        <translation>Taste Nr. %1</translation>
    </message>
</context>
<context>
    <name>aevents_page_frame</name>
    <message>
        <source>Event description:</source>
        <translation>Ereignisbeschreibung:</translation>
    </message>
</context>
<context>
    <name>aevents_tableview_delegate</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Auftauen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Inc. brightness</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>Dec. brightness</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Helligkeit setzen</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>Exklusiv ein</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Intensität erhöhen</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Intensität verringern</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Intensität setzen</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Panel </source>
        <translation>Panel </translation>
    </message>
    <message>
        <source>Msg </source>
        <translation>Nachr. </translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence #%2!</source>
        <translation>Verzögerung Nr. %1 ist durch Sequenz Nr. %2 gesperrt!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> Unzulässiger Wert!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Freigabeeingang bereits definiert: </translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>Verzögerung bereits belegt!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Aktion fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Some delays are blocked by sequences!</source>
        <translation>Einige Verzögerungen sind durch Sequenzen gesperrt!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>Zu viele Verzögerungen definiert!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>aevents_tableview_widget</name>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Enabling</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Zustand setzen</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Show speichern</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>DMX Transmission</source>
        <translation>DMX-Übertragung</translation>
    </message>
    <message>
        <source>Msg for panel</source>
        <translation>Nachr. an Panel</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Aktive Szenen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Auftauen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>Exklusiv ein</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Increase brightness</source>
        <translation>Helligkeit erhöhen</translation>
    </message>
    <message>
        <source>Decrease brightness</source>
        <translation>Helligkeit verringern</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Helligkeit setzen</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Intensität erhöhen</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Intensität verringern</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Intensität setzen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Panel %1</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Nachr. %1</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Nur nachts</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Nur tagsüber</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Daytime Limits</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>State Limits</source>
        <translation>Zustände</translation>
    </message>
</context>
<context>
    <name>aevents_vkeys_widget</name>
    <message>
        <source>Internal Events</source>
        <translation>Interne Ereignisse</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Internal Event %1 - </source>
        <translation>Internes Ereignis %1 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Int. ev. %1 - </source>
        <translation>Int. Ereig. %1 - </translation>
    </message>
    <message>
        <source>Internal Event %1</source>
        <translation>Internes Ereignis %1</translation>
    </message>
</context>
<context>
    <name>amask_settings_widget</name>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Maske %1</translation>
    </message>
    <message>
        <source>Mask: %1</source>
        <translation>Maske: %1</translation>
    </message>
    <message>
        <source>Clear whole mask</source>
        <translation>Ganze Maske löschen</translation>
    </message>
    <message>
        <source>Import / Export Masks</source>
        <translation>Import / Export von Masken</translation>
    </message>
    <message>
        <source>Relocate masks:</source>
        <translation>Masken verschieben:</translation>
    </message>
    <message>
        <source>Choose different source mask!</source>
        <translation>Wählen Sie eine andere Quellmaske!</translation>
    </message>
    <message>
        <source>Choose masks&apos; value sheet</source>
        <translation>Wertetabelle der Masken wählen</translation>
    </message>
    <message>
        <source>Choose file to save masks</source>
        <translation>Datei zum Speichern der Masken wählen</translation>
    </message>
    <message>
        <source>Export masks:</source>
        <translation>Masken exportieren:</translation>
    </message>
    <message>
        <source>Required number of masks exceeds Excel limits!
Continue anyway?</source>
        <translation>Die Anzahl der Masken überschreitet die Grenzen von Excel!
Trotzdem fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) exported!</source>
        <translation>
            <numerusform>%n Maske exportiert!</numerusform>
            <numerusform>%n Masken exportiert!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Masken importieren:</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) imported!</source>
        <translation>
            <numerusform>%n Maske importiert!</numerusform>
            <numerusform>%n Masken importiert!</numerusform>
        </translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Einzelne Kanäle</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Kanalgruppen</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Einblendzeit:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Haltezeit:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Ausblendzeit:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Alle oder...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>von </translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Im Bereich</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Ausführen!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>Werte einstellen</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>mit Regler</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>mit Umsetzung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Aktuelle Konfiguration</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Bereich kopieren von:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Andere Konfiguration</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Sinnlose Aktion!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Projektbeschreibungsdatei für den Controller ZR733 wählen</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Regel verletzt!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>Nicht alle Zeiten dürfen 0 sein!
Die Haltezeit wird korrigiert.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>YVO-DMX-Tabellen (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>Ungültiger Bereich!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>Datei %1 kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>Schreiben der Datei %1 fehlgeschlagen!
Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>Orvanta-733-Projekt-/Konfigurationsdateien (*.cfg733;*.zrg;*.cfg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_delegate</name>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>endlos</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_widget</name>
    <message>
        <source>Scene No.</source>
        <translation>Szene Nr.</translation>
    </message>
    <message>
        <source>Fade Up Time</source>
        <translation>Einblendzeit</translation>
    </message>
    <message>
        <source>Duration | inf.</source>
        <translation>Haltezeit | endl.</translation>
    </message>
    <message>
        <source>Fade Down Time</source>
        <translation>Ausblendzeit</translation>
    </message>
    <message>
        <source>Prog. Time</source>
        <translation>Progr.-Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>  infinite</source>
        <translation>  endlos</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Regel verletzt!</translation>
    </message>
    <message>
        <source>Both times cannot equal 0!
Duration will be fixed.</source>
        <translation>Beide Zeiten dürfen nicht 0 sein!
Die Haltezeit wird korrigiert.</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fix all steps</source>
        <translation>Alle Schritte korrigieren</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>unbestimmt</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>This action will remove last step from program.
	Really want to do so?</source>
        <translation>Diese Aktion entfernt den letzten Schritt des Programms.
	Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>About to remove a step from program.
	Really want to do so?</source>
        <translation>Ein Schritt wird aus dem Programm entfernt.
	Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Copying failed!</source>
        <translation>Kopieren fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Invalid selection!</source>
        <translation>Ungültige Auswahl!</translation>
    </message>
    <message>
        <source>A program holds at most %1 steps: this paste removes %2 step(s) from the end of the program
and leaves out %3 of the copied steps.
	Really want to do so?</source>
        <translation>Ein Programm fasst höchstens %1 Schritte: Dieses Einfügen entfernt %2 Schritt(e) am Programmende
und lässt %3 der kopierten Schritte weg.
	Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>Einfügen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Algorithm error?</source>
        <translation>Algorithmusfehler?</translation>
    </message>
</context>
<context>
    <name>aprogram_entry_delegate</name>
    <message>
        <source>Program </source>
        <translation>Programm </translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Schritt </translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programm %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
</context>
<context>
    <name>aprogram_settings_widget</name>
    <message>
        <source>Edit current scene</source>
        <translation>Szene bearbeiten</translation>
    </message>
    <message>
        <source>Single Steps</source>
        <translation>Einzelne Schritte</translation>
    </message>
    <message>
        <source>Groupped Steps</source>
        <translation>Schrittgruppen</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Program description:</source>
        <translation>Programmbeschreibung:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Scenes&apos; Sequence</source>
        <translation>Szenenfolge</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Number of scenes in program:</source>
        <translation>Anzahl der Szenen im Programm:</translation>
    </message>
    <message>
        <source>Recurrences number:</source>
        <translation>Anzahl der Wiederholungen:</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>endlos</translation>
    </message>
    <message>
        <source>Chained event:</source>
        <translation>Folgeereignis:</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Sequence start</source>
        <translation>Sequenzstart</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Internes Ereignis</translation>
    </message>
    <message>
        <source>Fade down time after break:</source>
        <translation>Ausblendzeit nach Abbruch:</translation>
    </message>
    <message>
        <source>Do not use</source>
        <translation>Nicht verwenden</translation>
    </message>
    <message>
        <source>Current scene description:</source>
        <translation>Beschreibung der aktuellen Szene:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Alle oder...</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Im Bereich</translation>
    </message>
    <message>
        <source>from </source>
        <translation>von </translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Ausführen!</translation>
    </message>
    <message>
        <source>Scene No.:</source>
        <translation>Szene Nr.:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Einblendzeit:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Haltezeit:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Unused scenes pool starts from</source>
        <translation>Freie Szenen beginnen ab</translation>
    </message>
    <message>
        <source>Reverse steps&apos; order</source>
        <translation>Schrittfolge umkehren</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Aktuelle Konfiguration</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Bereich kopieren von:</translation>
    </message>
    <message>
        <source>Do not copy scenes</source>
        <translation>Szenen nicht kopieren</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Andere Konfiguration</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <source>Extra entries into existing programs:</source>
        <translation>Zusätzliche Einstiege in bestehende Programme:</translation>
    </message>
    <message>
        <source>Start Program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>From step</source>
        <translation>Ab Schritt</translation>
    </message>
    <message>
        <source>As program</source>
        <translation>Als Programm</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>Verzögerung bereits belegt!</translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence!
Corrected!</source>
        <translation>Verzögerung Nr. %1 ist durch eine Sequenz gesperrt!
Korrigiert!</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Program too short</source>
        <translation>Programm zu kurz</translation>
    </message>
    <message>
        <source>Invalid step</source>
        <translation>Ungültiger Schritt</translation>
    </message>
    <message>
        <source>Program exists!</source>
        <translation>Programm vorhanden!</translation>
    </message>
    <message>
        <source>Do you want to overwrite program No. %1?</source>
        <translation>Programm Nr. %1 überschreiben?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Ja, überschreiben!</translation>
    </message>
    <message>
        <source>Extra Entries</source>
        <translation>Zusätzliche Einstiege</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>The programs did not all fit into the controller&apos;s memory when they were last stored,
so their earlier state cannot be restored. The programs stay as they are.</source>
        <translation>Die Programme passten beim letzten Speichern nicht in den Speicher des Controllers,
daher kann ihr früherer Zustand nicht wiederhergestellt werden. Die Programme bleiben unverändert.</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Sinnlose Aktion!</translation>
    </message>
    <message>
        <source>Choose another source!</source>
        <translation>Wählen Sie eine andere Quelle!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Nicht ausführbar!</translation>
    </message>
    <message>
        <source>Program number limit exceeded!</source>
        <translation>Höchstzahl der Programme überschritten!</translation>
    </message>
    <message>
        <source>You are warned!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Ranges are overlapping!
Do you really want to copy?</source>
        <translation>Die Bereiche überschneiden sich!
Wirklich kopieren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Projektbeschreibungsdatei für den Controller ZR733 wählen</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>Orvanta-733-Projekt-/Konfigurationsdateien (*.zrg;*.cfg;*.cfg733);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programm: %1</translation>
    </message>
</context>
<context>
    <name>as_conf_widget</name>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Enable active scenes</source>
        <translation>Aktive Szenen einschalten</translation>
    </message>
    <message>
        <source>Starting from scene</source>
        <translation>Ab Szene</translation>
    </message>
    <message>
        <source>Starting int. event no.</source>
        <translation>Ab int. Ereignis Nr.</translation>
    </message>
    <message>
        <source>Control channel no.</source>
        <translation>Steuerkanal Nr.</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Einblendzeit:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Ausblendzeit:</translation>
    </message>
    <message>
        <source>Sector ranges</source>
        <translation>Sektorbereiche</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Channel from</source>
        <translation>Von Kanal</translation>
    </message>
    <message>
        <source>Channel to</source>
        <translation>Bis Kanal</translation>
    </message>
    <message>
        <source>Generate groups for visual project</source>
        <translation>Gruppen fürs Visualisierungsprojekt erzeugen</translation>
    </message>
    <message>
        <source>Compose compound scenes</source>
        <translation>Verbundszenen erstellen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>No enough memory!</source>
        <translation>Nicht genug Speicher!</translation>
    </message>
    <message>
        <source>Cannot create necessary associations!</source>
        <translation>Die nötigen Zuordnungen können nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Non separated ranges!</source>
        <translation>Bereiche nicht getrennt!</translation>
    </message>
    <message>
        <source>Some ranges has shared channels.
You have to separate them!
Nothing is saved!</source>
        <translation>Einige Bereiche haben gemeinsame Kanäle.
Sie müssen sie trennen!
Nichts wurde gespeichert!</translation>
    </message>
    <message>
        <source>Invalid ranges!</source>
        <translation>Ungültige Bereiche!</translation>
    </message>
    <message>
        <source>Sector %1 reaches beyond channel 512.
Nothing is saved!</source>
        <translation>Sektor %1 reicht über Kanal 512 hinaus.
Nichts wurde gespeichert!</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Aktive Szenen</translation>
    </message>
    <message>
        <source>The first scene, the first internal event and the control channel must be set.
Nothing is saved!</source>
        <translation>Erste Szene, erstes internes Ereignis und Steuerkanal müssen gesetzt sein.
Nichts wurde gespeichert!</translation>
    </message>
    <message>
        <source>Range_%1</source>
        <translation>Range_%1</translation>
    </message>
    <message>
        <source>Motion detected in sector %1</source>
        <translation>Bewegung im Sektor %1 erkannt</translation>
    </message>
    <message>
        <source>Immobility in sector %1</source>
        <translation>Stillstand im Sektor %1</translation>
    </message>
    <message>
        <source>Active scenes control value changed to range %1</source>
        <translation>Steuerwert der aktiven Szenen auf Bereich %1 gewechselt</translation>
    </message>
    <message>
        <source>scenes %1</source>
        <translation>Szenen %1</translation>
    </message>
    <message>
        <source>events of inputs %1</source>
        <translation>Ereignisse der Eingänge %1</translation>
    </message>
    <message>
        <source>internal events %1</source>
        <translation>interne Ereignisse %1</translation>
    </message>
    <message>
        <source>Apply replaces what you put into:
%1
Replace it?</source>
        <translation>Übernehmen ersetzt, was Sie eingetragen haben in:
%1
Ersetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Fade times not set!</source>
        <translation>Blendzeiten nicht gesetzt!</translation>
    </message>
    <message>
        <source>Give the fade up and fade down times of the active scenes.
Nothing is saved!</source>
        <translation>Geben Sie die Ein- und Ausblendzeit der aktiven Szenen an.
Nichts wurde gespeichert!</translation>
    </message>
    <message>
        <source>Active scenes applied:
scenes %1-%2, internal events %3-%4.</source>
        <translation>Aktive Szenen übernommen:
Szenen %1-%2, interne Ereignisse %3-%4.</translation>
    </message>
</context>
<context>
    <name>as_edit_widget</name>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>In motion</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Go to visual design mode</source>
        <translation>Zum Entwurfsmodus der Visualisierung</translation>
    </message>
</context>
<context>
    <name>ascene_groups_widget</name>
    <message>
        <source>Select group:</source>
        <translation>Gruppe wählen:</translation>
    </message>
    <message>
        <source>Group %1 members:</source>
        <translation>Mitglieder der Gruppe %1:</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>Gruppe Nr.</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Add selected scene</source>
        <translation>Gewählte Szene hinzufügen</translation>
    </message>
    <message>
        <source>Remove selected member</source>
        <translation>Gewähltes Mitglied entfernen</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation>Nichts zu tun!</translation>
    </message>
    <message>
        <source>Scene %1 already coupled with group %2!</source>
        <translation>Szene %1 ist bereits mit Gruppe %2 gekoppelt!</translation>
    </message>
    <message>
        <source>Scene %1 is coupled with group %2!</source>
        <translation>Szene %1 ist mit Gruppe %2 gekoppelt!</translation>
    </message>
    <message>
        <source>
Do you really move it to group %1?</source>
        <translation>
Wirklich in Gruppe %1 verschieben?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Ja, verschieben!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Nicht ausführbar!</translation>
    </message>
    <message>
        <source>To many coupled scenes!</source>
        <translation>Zu viele gekoppelte Szenen!</translation>
    </message>
</context>
<context>
    <name>ascene_settings_widget</name>
    <message>
        <source>Coupled Scenes</source>
        <translation>Gekoppelte Szenen</translation>
    </message>
    <message>
        <source>Transparently from DMX input</source>
        <translation>Transparent vom DMX-Eingang</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Monitor ausblenden</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern als</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Use of existing values</source>
        <translation>Umgang mit vorhandenen Werten</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save as item</source>
        <translation>Speichern als Nr.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Mixed (bigger win)</source>
        <translation>Gemischt (Höchstwert siegt)</translation>
    </message>
    <message>
        <source>Mixed linear</source>
        <translation>Linear gemischt</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Invert + overwrite</source>
        <translation>Invertieren + überschreiben</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>Scene: %1</source>
        <translation>Szene: %1</translation>
    </message>
    <message>
        <source>Clear channels</source>
        <translation>Kanäle löschen</translation>
    </message>
    <message>
        <source>Import / Export Scenes</source>
        <translation>Import / Export von Szenen</translation>
    </message>
    <message>
        <source>Relocate scenes:</source>
        <translation>Szenen verschieben:</translation>
    </message>
    <message>
        <source>Choose different source scene!</source>
        <translation>Wählen Sie eine andere Quellszene!</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>Orvanta-733-Projekt-/Konfigurationsdateien (*.zrg;*.cfg;*.cfg733);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose DMX value sheet</source>
        <translation>DMX-Wertetabelle wählen</translation>
    </message>
    <message>
        <source>Choose file to save scenes</source>
        <translation>Datei zum Speichern der Szenen wählen</translation>
    </message>
    <message>
        <source>Export scenes:</source>
        <translation>Szenen exportieren:</translation>
    </message>
    <message>
        <source>Required number of scenes exceeds Excel limits!
Continue anyway?</source>
        <translation>Die Anzahl der Szenen überschreitet die Grenzen von Excel!
Trotzdem fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) exported!</source>
        <translation>
            <numerusform>%n Szene exportiert!</numerusform>
            <numerusform>%n Szenen exportiert!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Szenen importieren:</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) imported!</source>
        <translation>
            <numerusform>%n Szene importiert!</numerusform>
            <numerusform>%n Szenen importiert!</numerusform>
        </translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Controller-Fehler</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Aktion fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Improper firmware!</source>
        <translation>Ungeeignete Firmware!</translation>
    </message>
    <message>
        <source>To use the temporary transparency feature
firmware version 3.01.000 or higher is required.
Please upgrade!
Or set transparency manually for programming time.</source>
        <translation>Die vorübergehende Transparenz erfordert
Firmware-Version 3.01.000 oder höher.
Bitte aktualisieren!
Oder stellen Sie die Transparenz fürs Programmieren manuell ein.</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>DMX-Ausgangswerte</translation>
    </message>
    <message>
        <source>Data was not saved!</source>
        <translation>Die Daten wurden nicht gespeichert!</translation>
    </message>
    <message>
        <source>Bad choise!</source>
        <translation>Falsche Wahl!</translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Einzelne Kanäle</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Kanalgruppen</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Einblendzeit:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Haltezeit:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Ausblendzeit:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Alle oder...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>von </translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Im Bereich</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Ausführen!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>Werte einstellen</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>mit Regler</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>mit Umsetzung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Aktuelle Konfiguration</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Bereich kopieren von:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Andere Konfiguration</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Sinnlose Aktion!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Projektbeschreibungsdatei für den Controller ZR733 wählen</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Regel verletzt!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>Nicht alle Zeiten dürfen 0 sein!
Die Haltezeit wird korrigiert.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>YVO-DMX-Tabellen (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>Ungültiger Bereich!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>Datei %1 kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>Schreiben der Datei %1 fehlgeschlagen!
Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>aseq_conf_widget</name>
    <message>
        <source>Step No.</source>
        <translation>Schritt Nr.</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Verzögerungszeit</translation>
    </message>
    <message>
        <source>Global Time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) </source>
        <translation>
            <numerusform>%n Tag </numerusform>
            <numerusform>%n Tage </numerusform>
        </translation>
    </message>
    <message>
        <source>finish</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Aktion fehlgeschlagen!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>Zu viele Verzögerungen definiert!</translation>
    </message>
</context>
<context>
    <name>aseq_settings_widget</name>
    <message>
        <source>Sequences</source>
        <translation>Sequenzen</translation>
    </message>
    <message>
        <source>Sequence No. %1</source>
        <translation>Sequenz Nr. %1</translation>
    </message>
    <message>
        <source>Number of steps in sequence:</source>
        <translation>Anzahl der Schritte in der Sequenz:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Finish
prev. step</source>
        <translation>Vorh. Schritt
beenden</translation>
    </message>
    <message>
        <source>Seq. description:</source>
        <translation>Seq.-Beschreibung:</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>asettings_clock_widget</name>
    <message>
        <source>Use system date and time</source>
        <translation>Systemdatum und -zeit verwenden</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Sommerzeit aktivieren</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>SZ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Adjustment:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>USB-Schnittstelle</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>Overdue firmware version!</source>
        <translation>Veraltete Firmware-Version!</translation>
    </message>
    <message>
        <source>Required core &quot;G&quot; or newer!</source>
        <translation>Kern „G“ oder neuer erforderlich!</translation>
    </message>
    <message>
        <source>Clock calibration setting
error!</source>
        <translation>Fehler beim Einstellen
der Uhrkalibrierung!</translation>
    </message>
    <message>
        <source>Date and time setting
error!</source>
        <translation>Fehler beim Einstellen
von Datum und Uhrzeit!</translation>
    </message>
    <message>
        <source>Date and time setting
successful!</source>
        <translation>Datum und Uhrzeit
erfolgreich eingestellt!</translation>
    </message>
    <message>
        <source>Clock calibration setting
successful!</source>
        <translation>Uhrkalibrierung
erfolgreich eingestellt!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>asettings_descs_widget</name>
    <message>
        <source>States</source>
        <translation>Zustände</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>RCU inputs</source>
        <translation>FB-Eingänge</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Delays ( Events: delay end )</source>
        <translation>Verzögerungen ( Ereignisse: Verzögerungsende )</translation>
    </message>
    <message>
        <source>Sequences ( Events: sequence start )</source>
        <translation>Sequenzen ( Ereignisse: Sequenzstart )</translation>
    </message>
    <message>
        <source>Events: DMX input</source>
        <translation>Ereignisse: DMX-Eingang</translation>
    </message>
    <message>
        <source>Events: DMX output</source>
        <translation>Ereignisse: DMX-Ausgang</translation>
    </message>
    <message>
        <source>Events: internal</source>
        <translation>Ereignisse: intern</translation>
    </message>
    <message>
        <source>Events: input state changed</source>
        <translation>Ereignisse: Eingangszustand geändert</translation>
    </message>
    <message>
        <source>Events: RCU keys events</source>
        <translation>Ereignisse: FB-Tasten</translation>
    </message>
    <message>
        <source>Choose description category: </source>
        <translation>Beschreibungskategorie wählen: </translation>
    </message>
    <message>
        <source>State </source>
        <translation>Zustand </translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Panel %1</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Maske %1</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programm %1</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Verzögerung %1</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Sequenz %1</translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation>Kanal %1: %2</translation>
    </message>
    <message>
        <source>Internal event %1</source>
        <translation>Internes Ereignis %1</translation>
    </message>
    <message>
        <source>Input %1: %2</source>
        <translation>Eingang %1: %2</translation>
    </message>
    <message>
        <source>Btn %1: %2</source>
        <translation>Taste %1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>gedrückt</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>wiederholt</translation>
    </message>
    <message>
        <source>released</source>
        <translation>losgelassen</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_in_widget</name>
    <message>
        <source>Limit input DMX channels to:</source>
        <translation>DMX-Eingangskanäle begrenzen auf:</translation>
    </message>
    <message>
        <source>Checked channels can set scenes&apos; and masks&apos; phases</source>
        <translation>Markierte Kanäle können Phasen von Szenen und Masken setzen</translation>
    </message>
    <message>
        <source>Choose all</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>or choose every</source>
        <translation>oder jeden</translation>
    </message>
    <message>
        <source>In range from</source>
        <translation>Im Bereich von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Ausführen!</translation>
    </message>
    <message>
        <source>Active Scenes control channel</source>
        <translation>Steuerkanal der aktiven Szenen</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>column title</comment>
        <translation>DMX-Kanal</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <comment>column title</comment>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>DMX Channel: %1</source>
        <translation>DMX-Kanal: %1</translation>
    </message>
    <message>
        <source>DMX Ch. %1</source>
        <translation>DMX-K. %1</translation>
    </message>
</context>
<context>
    <name>asettings_inputs_widget</name>
    <message>
        <source>Unused</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Schließer</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Öffner</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>column name</comment>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Input Type</source>
        <comment>column name</comment>
        <translation>Eingangstyp</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingang %1</translation>
    </message>
</context>
<context>
    <name>asettings_ired_tab</name>
    <message>
        <source>Orvanta RCU Settings (*.rcu)</source>
        <translation>Orvanta-FB-Einstellungen (*.rcu)</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>column name</comment>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>column name</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Aus Datei lesen</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Read from controller</source>
        <translation>Vom Controller lesen</translation>
    </message>
    <message>
        <source>Send to controller</source>
        <translation>An Controller senden</translation>
    </message>
    <message>
        <source>Clear settings</source>
        <translation>Einstellungen löschen</translation>
    </message>
    <message>
        <source>Current system address:</source>
        <translation>Aktuelle Systemadresse:</translation>
    </message>
    <message>
        <source>System Address</source>
        <translation>Systemadresse</translation>
    </message>
    <message>
        <source>Do not use RCU</source>
        <translation>Keine Fernbedienung</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Erzwungen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Get from RCU</source>
        <translation>Von FB holen</translation>
    </message>
    <message>
        <source>Selected Button</source>
        <translation>Gewählte Taste</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Forced code</source>
        <translation>Erzwungener Code</translation>
    </message>
    <message>
        <source>Get code from RCU</source>
        <translation>Code von FB holen</translation>
    </message>
    <message>
        <source>Button description</source>
        <translation>Tastenbeschreibung</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Btn %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>unbestimmt</translation>
    </message>
    <message>
        <source>Choose a RCU settings file for ZR733 controller</source>
        <translation>FB-Einstellungsdatei für den Controller ZR733 wählen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>Datei „%1“ kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>Datei „%1“ kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Undetermined RCU address value!</source>
        <translation>Unbestimmte FB-Adresse!</translation>
    </message>
    <message>
        <source>Invalid system address value!</source>
        <translation>Ungültige Systemadresse!</translation>
    </message>
    <message>
        <source>Undetermined key codes table!</source>
        <translation>Unbestimmte Tastencode-Tabelle!</translation>
    </message>
    <message>
        <source>Invalid key number!</source>
        <translation>Ungültige Tastennummer!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>Ungültiger Tastencode!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Fernbedienung:</translation>
    </message>
    <message>
        <source>Key codes and system address
read from the controller (%1).</source>
        <translation>Tastencodes und Systemadresse
vom Controller gelesen (%1).</translation>
    </message>
    <message>
        <source>Key codes and system address
sent to the controller (%1) and saved there.</source>
        <translation>Tastencodes und Systemadresse
an den Controller (%1) gesendet und dort gespeichert.</translation>
    </message>
    <message>
        <source>The system address, the 64 key codes and the
button descriptions will be cleared. Clear them?</source>
        <translation>Systemadresse, die 64 Tastencodes und die
Tastenbeschreibungen werden gelöscht. Löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Datenfehler!</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Alle ignorieren</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Ungültige Datei!</translation>
    </message>
    <message>
        <source>This file is not a valid RCU settings file:
&quot;%1&quot;!</source>
        <translation>Diese Datei ist keine gültige FB-Einstellungsdatei:
„%1“!</translation>
    </message>
    <message>
        <source>The controller takes key codes 0 to 63 only.
These buttons will be sent as not used:
%1
Send to the controller?</source>
        <translation>Der Controller nimmt nur Tastencodes von 0 bis 63 an.
Diese Tasten werden als nicht verwendet gesendet:
%1
An den Controller senden?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>btn_lbl</name>
    <message>
        <source>Descr.</source>
        <translation>Beschr.</translation>
    </message>
</context>
<context>
    <name>chnlRelocator</name>
    <message>
        <source>DMX channels relocation</source>
        <translation>Umsetzung der DMX-Kanäle</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>clearConf</name>
    <message>
        <source>Clear configuration</source>
        <translation>Konfiguration löschen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Chained Events</source>
        <translation>Folgeereignisse</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Beschreibungen</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>DMX Inputs</source>
        <translation>DMX-Eingänge</translation>
    </message>
    <message>
        <source>Clear settings:</source>
        <translation>Einstellungen löschen:</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Interne Ereignisse</translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation>DMX-Ausgänge</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>State &amp;&amp; Daytime Limits</source>
        <translation>Zustände &amp;&amp; Tageszeit</translation>
    </message>
    <message>
        <source>Delays &amp;&amp; Sequences</source>
        <translation>Verzögerungen &amp;&amp; Sequenzen</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>Sun Related Events</source>
        <translation>Sonnenereignisse</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Visualisierungsprojekt</translation>
    </message>
    <message>
        <source>Active Scenes</source>
        <translation>Aktive Szenen</translation>
    </message>
</context>
<context>
    <name>ctrlChnls</name>
    <message>
        <source>Dialog</source>
        <translation>Lichtsteuerung</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Geräte: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ctrlEffects</name>
    <message>
        <source>Fixture %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Channel %1:%2 : </source>
        <translation>Kanal %1:%2 : </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Kanal %1: </translation>
    </message>
    <message>
        <source>No light control channels!</source>
        <translation>Keine Lichtsteuerkanäle!</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Geräte: </translation>
    </message>
    <message>
        <source>Light control</source>
        <translation>Lichtsteuerung</translation>
    </message>
</context>
<context>
    <name>ctrl_monitor</name>
    <message>
        <source>Show inputs&apos; states</source>
        <translation>Eingangszustände anzeigen</translation>
    </message>
    <message>
        <source>Show input DMX values</source>
        <translation>DMX-Eingangswerte anzeigen</translation>
    </message>
    <message>
        <source>Show output DMX values</source>
        <translation>DMX-Ausgangswerte anzeigen</translation>
    </message>
    <message>
        <source>Show internal states</source>
        <translation>Interne Zustände anzeigen</translation>
    </message>
    <message>
        <source>Refresh rate (ms)</source>
        <translation>Aktualisierung (ms)</translation>
    </message>
    <message>
        <source>Controller Monitoring</source>
        <translation>Controller-Überwachung</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Controller-Fehler</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>Improper version</source>
        <translation>Ungeeignete Version</translation>
    </message>
    <message>
        <source>This feature requests firmware version 3.00.0004 or higher!</source>
        <translation>Diese Funktion erfordert Firmware-Version 3.00.0004 oder höher!</translation>
    </message>
    <message>
        <source>Inputs&apos; states</source>
        <translation>Eingangszustände</translation>
    </message>
    <message>
        <source>Input DMX values</source>
        <translation>DMX-Eingangswerte</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>DMX-Ausgangswerte</translation>
    </message>
    <message>
        <source>Internal states</source>
        <translation>Interne Zustände</translation>
    </message>
    <message>
        <source>Active states</source>
        <translation>Aktive Zustände</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Aktive Szenen</translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation>Aktive Programme</translation>
    </message>
    <message>
        <source>Active masks</source>
        <translation>Aktive Masken</translation>
    </message>
    <message>
        <source>Active delays</source>
        <translation>Aktive Verzögerungen</translation>
    </message>
</context>
<context>
    <name>delayTimeEdit</name>
    <message>
        <source>Defined</source>
        <translation>Definiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dgTimeRescale</name>
    <message>
        <source>Time scaling</source>
        <translation>Zeitskalierung</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Keine Änderung</translation>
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
        <translation>Beschreibungen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Aktuelle Position</translation>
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
        <translation>Drehung</translation>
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
        <translation>Leistung reduziert auf</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>DMX-Kanäle</translation>
    </message>
    <message>
        <source>starting from </source>
        <translation>ab Kanal </translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Umsetzungstabelle (leer)</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Anzahl der Kanäle</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dlgGroups</name>
    <message>
        <source>Group management</source>
        <translation>Gruppenverwaltung</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Neu anlegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Members:</source>
        <translation>Mitglieder:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Übrige:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>dmxOutputSet</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <source>Hysteresis level UP:</source>
        <translation>Hysteresepegel AUF:</translation>
    </message>
    <message>
        <source>Hysteresis level DOWN:</source>
        <translation>Hysteresepegel AB:</translation>
    </message>
    <message>
        <source>DMX Channel Values</source>
        <translation>DMX-Kanalwerte</translation>
    </message>
    <message>
        <source>Minimal value:</source>
        <translation>Minimalwert:</translation>
    </message>
    <message>
        <source>Maximal value:</source>
        <translation>Maximalwert:</translation>
    </message>
    <message>
        <source>Events Generation</source>
        <translation>Ereigniserzeugung</translation>
    </message>
    <message>
        <source>From channel</source>
        <translation>Von Kanal</translation>
    </message>
    <message>
        <source>To channel</source>
        <translation>Bis Kanal</translation>
    </message>
    <message>
        <source>Number Of Channels</source>
        <translation>Anzahl der Kanäle</translation>
    </message>
    <message>
        <source>Output Channels Limit </source>
        <translation>Begrenzung der Ausgangskanäle </translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation>Kennlinie</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Non-linear</source>
        <translation>Nichtlinear</translation>
    </message>
    <message>
        <source>DMX Input Signal Transmission</source>
        <translation>Weiterleitung des DMX-Eingangssignals</translation>
    </message>
    <message>
        <source>Mark Between Frame Time</source>
        <translation>Pause zwischen Frames (MBFT)</translation>
    </message>
    <message>
        <source> µs</source>
        <translation> µs</translation>
    </message>
    <message>
        <source>no delay</source>
        <translation>keine Pause</translation>
    </message>
    <message>
        <source>Set MBFT to</source>
        <translation>MBFT setzen auf</translation>
    </message>
</context>
<context>
    <name>dmxReloc_class</name>
    <message>
        <source>Fixture channel</source>
        <translation>Gerätekanal</translation>
    </message>
    <message>
        <source>DMX channel</source>
        <translation>DMX-Kanal</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>dmx_sheet_reader</name>
    <message>
        <source>The file is larger than %1 MB: it is no DMX sheet.</source>
        <translation>Die Datei ist größer als %1 MB: Sie ist keine DMX-Tabelle.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds nothing but its first line.</source>
        <translation>Die Datei enthält nur ihre erste Zeile.</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 MB: the file is no DMX sheet.</source>
        <translation>Zeile %1 ist länger als %2 MB: Die Datei ist keine DMX-Tabelle.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 items; a sheet holds at most %3.</source>
        <translation>Zeile %1 enthält %2 Einträge; eine Tabelle enthält höchstens %3.</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nicht genug Speicher!</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Datei %1 kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Invalid DMX sheet!</source>
        <translation>Ungültige DMX-Tabelle!</translation>
    </message>
    <message>
        <source>No valid scenes found!</source>
        <translation>Keine gültigen Szenen gefunden!</translation>
    </message>
    <message>
        <source>No valid masks found!</source>
        <translation>Keine gültigen Masken gefunden!</translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Szenen importieren:</translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Masken importieren:</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>items %1-%2</source>
        <translation>Einträge %1-%2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>Kanäle %1</translation>
    </message>
    <message>
        <source>rise times</source>
        <translation>Einblendzeiten</translation>
    </message>
    <message>
        <source>durations</source>
        <translation>Haltezeiten</translation>
    </message>
    <message>
        <source>fall times</source>
        <translation>Ausblendzeiten</translation>
    </message>
    <message>
        <source>descriptions</source>
        <translation>Beschreibungen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1: %2 missing</source>
        <translation>%1 – fehlt: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more item(s)</source>
        <translation>
            <numerusform>und %n weiterer Eintrag</numerusform>
            <numerusform>und %n weitere Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>The sheet does not hold these items whole:
%1

Import what it holds? The rest of these items stays as it is.</source>
        <translation>Die Tabelle enthält diese Einträge nicht vollständig:
%1

Importieren, was sie enthält? Der Rest dieser Einträge bleibt unverändert.</translation>
    </message>
    <message>
        <source>Import what is there</source>
        <translation>Vorhandenes importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The sheet gives no level, time or description for any item.</source>
        <translation>Die Tabelle gibt für keinen Eintrag einen Wert, eine Zeit oder eine Beschreibung an.</translation>
    </message>
</context>
<context>
    <name>dmx_value_class</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>unbenannt...</translation>
    </message>
</context>
<context>
    <name>fixture_info</name>
    <message>
        <source>undefined!</source>
        <translation>undefiniert!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>No description!</source>
        <translation>Keine Beschreibung!</translation>
    </message>
    <message>
        <source>DMX channels from %1</source>
        <translation>DMX-Kanäle von %1</translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> bis %1</translation>
    </message>
    <message>
        <source>DMX channels: </source>
        <translation>DMX-Kanäle: </translation>
    </message>
    <message>
        <source>Fixture No. %1</source>
        <translation>Gerät Nr. %1</translation>
    </message>
    <message>
        <source>Position: %1 X %2</source>
        <translation>Position: %1 X %2</translation>
    </message>
    <message>
        <source>Provider: %1</source>
        <translation>Hersteller: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modell: %1</translation>
    </message>
    <message>
        <source>Variant: %1</source>
        <translation>Variante: %1</translation>
    </message>
    <message>
        <source>Label: &quot;%1&quot;</source>
        <translation>Bezeichnung: „%1“</translation>
    </message>
</context>
<context>
    <name>gui_class</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>A&amp;ktualisierung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save file</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear current configuration</source>
        <translation>Aktuelle Konfiguration löschen</translation>
    </message>
    <message>
        <source>Operations on files and exit</source>
        <translation>Dateioperationen und Beenden</translation>
    </message>
    <message>
        <source>Change language to: </source>
        <translation>Sprache wechseln zu: </translation>
    </message>
    <message>
        <source>Change application language</source>
        <translation>Sprache des Programms ändern</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Information about application</source>
        <translation>Informationen über das Programm</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Seq. start</source>
        <translation>Seq.-Start</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Int. Ereignis</translation>
    </message>
    <message>
        <source>DMX In</source>
        <translation>DMX-Ein</translation>
    </message>
    <message>
        <source>DMX Out</source>
        <translation>DMX-Aus</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>R. C. Key</source>
        <translation>FB-Taste</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Enable / Disable Delay Times</source>
        <translation>Verzögerungszeiten ein / aus</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Zeitskala</translation>
    </message>
    <message>
        <source>Events Generator</source>
        <translation>Ereignisgenerator</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Enable Sunrise / Sunset Events</source>
        <translation>Sonnenaufgangs- / Sonnenuntergangsereignisse aktivieren</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Projektdetails</translation>
    </message>
    <message>
        <source>External fixtures library</source>
        <translation>Externe Gerätebibliothek</translation>
    </message>
    <message>
        <source>Old style project definition file</source>
        <translation>Projektdefinitionsdatei im alten Format</translation>
    </message>
    <message>
        <source>Choose an upgrade file for YVO ZR733 controller</source>
        <translation>Update-Datei für den Controller YVO ZR733 wählen</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Help</source>
        <translation>YVO Orvanta733 – Hilfe</translation>
    </message>
    <message>
        <source>Please call or send an email.</source>
        <translation>Bitte rufen Sie an oder schreiben Sie eine E-Mail.</translation>
    </message>
    <message>
        <source>Software for ZR733 controller configuration.
Release:   </source>
        <translation>Software zur Konfiguration des Controllers ZR733.
Version:   </translation>
    </message>
    <message>
        <source>YVO Orvanta733 - About</source>
        <translation>YVO Orvanta733 – Über</translation>
    </message>
    <message>
        <source>About Qt libraries: </source>
        <translation>Über die Qt-Bibliotheken: </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>USB-Schnittstelle</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>Steuerungsfehler!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Cannot write new language!</source>
        <translation>Die neue Sprache kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>View &amp;Inputs</source>
        <translation>&amp;Eingänge anzeigen</translation>
    </message>
    <message>
        <source>Show inputs&apos; state in another window</source>
        <translation>Eingangszustand in eigenem Fenster anzeigen</translation>
    </message>
    <message>
        <source>View &amp;States</source>
        <translation>&amp;Zustände anzeigen</translation>
    </message>
    <message>
        <source>Show internal states in another window</source>
        <translation>Interne Zustände in eigenem Fenster anzeigen</translation>
    </message>
    <message>
        <source>View &amp;DMX output</source>
        <translation>&amp;DMX-Ausgang anzeigen</translation>
    </message>
    <message>
        <source>Show DMX output channels in another window</source>
        <translation>DMX-Ausgangskanäle in eigenem Fenster anzeigen</translation>
    </message>
    <message>
        <source>View DM&amp;X input</source>
        <translation>DMX-Ei&amp;ngang anzeigen</translation>
    </message>
    <message>
        <source>Show DMX input channels in another window</source>
        <translation>DMX-Eingangskanäle in eigenem Fenster anzeigen</translation>
    </message>
    <message>
        <source>Design mode</source>
        <translation>Entwurfsmodus</translation>
    </message>
    <message>
        <source>Check or modify your visualisation project</source>
        <translation>Visualisierungsprojekt prüfen oder ändern</translation>
    </message>
    <message>
        <source>Visualisation mode</source>
        <translation>Visualisierungsmodus</translation>
    </message>
    <message>
        <source>Visualise your show on the screen</source>
        <translation>Die Show auf dem Bildschirm visualisieren</translation>
    </message>
    <message>
        <source>Close aux. &amp;windows</source>
        <translation>&amp;Hilfsfenster schließen</translation>
    </message>
    <message>
        <source>Close all auxiliary windows</source>
        <translation>Alle Hilfsfenster schließen</translation>
    </message>
    <message>
        <source>C&amp;heck upgrades</source>
        <translation>Auf &amp;Updates prüfen</translation>
    </message>
    <message>
        <source>Search for updates at YVO website</source>
        <translation>Auf der YVO-Website nach Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Upgrade ZR733</source>
        <translation>ZR733 &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Send upgrade to ZR733 controller</source>
        <translation>Update an den Controller ZR733 senden</translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation>&amp;Firmware prüfen</translation>
    </message>
    <message>
        <source>Verify firmware</source>
        <translation>Firmware prüfen</translation>
    </message>
    <message>
        <source>How to get help</source>
        <translation>Wie Sie Hilfe erhalten</translation>
    </message>
    <message>
        <source>Auxiliary windows control</source>
        <translation>Steuerung der Hilfsfenster</translation>
    </message>
    <message>
        <source>Firmware version management</source>
        <translation>Verwaltung der Firmware-Versionen</translation>
    </message>
    <message>
        <source>Short informations about application</source>
        <translation>Kurzinformationen über das Programm</translation>
    </message>
    <message>
        <source>Recalculate
project
times</source>
        <translation>Projekt-
zeiten neu
berechnen</translation>
    </message>
    <message>
        <source>Enable communication
with external panels</source>
        <translation>Kommunikation mit
externen Panels aktivieren</translation>
    </message>
    <message>
        <source>Start-up Time</source>
        <translation>Einschaltzeit</translation>
    </message>
    <message>
        <source>Shut-down Time</source>
        <translation>Ausschaltzeit</translation>
    </message>
    <message>
        <source>Location latitude:</source>
        <translation>Breitengrad des Standorts:</translation>
    </message>
    <message>
        <source>Location longitude:</source>
        <translation>Längengrad des Standorts:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Aus Datei lesen</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Choose event:</source>
        <translation>Ereignis wählen:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Choose a file containing sunrise and sunset times</source>
        <translation>Datei mit Sonnenauf- und -untergangszeiten wählen</translation>
    </message>
    <message>
        <source>CSV sheets (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Datei %1 kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Cannot read times!</source>
        <translation>Zeiten können nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Choose a file to save sunrise and sunset times</source>
        <translation>Datei zum Speichern der Sonnenauf- und -untergangszeiten wählen</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>Datei „%1“ kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Cannot save times!</source>
        <translation>Zeiten können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>YVO</source>
        <translation>YVO</translation>
    </message>
    <message>
        <source>Telephone, fax and e-mail of the maker are given
in the documentation of your ZR733 controller.</source>
        <translation>Telefon, Fax und E-Mail des Herstellers finden Sie
in der Dokumentation Ihres Controllers ZR733.</translation>
    </message>
    <message>
        <source>The maker&apos;s full name, postal address, telephone, fax,
tax number and e-mail are given in the documentation
of your ZR733 controller.</source>
        <translation>Vollständiger Name, Postanschrift, Telefon, Fax,
Steuernummer und E-Mail des Herstellers finden Sie
in der Dokumentation Ihres Controllers ZR733.</translation>
    </message>
    <message>
        <source>Background image:</source>
        <translation>Hintergrundbild:</translation>
    </message>
    <message>
        <source>darkened</source>
        <translation>abgedunkelt</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Sketch image:</source>
        <translation>Skizzenbild:</translation>
    </message>
    <message>
        <source>brightened</source>
        <translation>aufgehellt</translation>
    </message>
    <message>
        <source>Project area:</source>
        <translation>Projektfläche:</translation>
    </message>
    <message>
        <source>mm    X</source>
        <translation>mm    X</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Refresh fixtures definition</source>
        <translation>Gerätedefinitionen auffrischen</translation>
    </message>
    <message>
        <source>Number of fixtures:</source>
        <translation>Anzahl der Geräte:</translation>
    </message>
    <message>
        <source>Number of groups:</source>
        <translation>Anzahl der Gruppen:</translation>
    </message>
    <message>
        <source>Project status:</source>
        <translation>Projektstatus:</translation>
    </message>
    <message>
        <source>invalid!</source>
        <translation>ungültig!</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Monitorfenster ausblenden</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>sketch</source>
        <translation>Skizzen</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Choose a %1 image for ZR733 visualisation project</source>
        <translation>%1bild für das ZR733-Visualisierungsprojekt wählen</translation>
    </message>
    <message>
        <source>Image files (*.bmp; *.jpg; *.png)</source>
        <translation>Bilddateien (*.bmp; *.jpg; *.png)</translation>
    </message>
    <message>
        <source>No active library information!</source>
        <translation>Keine Angaben zur aktiven Bibliothek!</translation>
    </message>
    <message>
        <source>Name field empty!</source>
        <translation>Namensfeld leer!</translation>
    </message>
    <message>
        <source>Choose a library file!</source>
        <translation>Wählen Sie eine Bibliotheksdatei!</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>Choose a library file for ZR733 visualisation project</source>
        <translation>Bibliotheksdatei für das ZR733-Visualisierungsprojekt wählen</translation>
    </message>
    <message>
        <source>Light Fixtures Libraries (*.fxl)</source>
        <translation>Bibliotheken von Lichtgeräten (*.fxl)</translation>
    </message>
    <message>
        <source>Choose a project file!</source>
        <translation>Wählen Sie eine Projektdatei!</translation>
    </message>
    <message>
        <source>Choose a definition file for ZR733 visualisation project</source>
        <translation>Definitionsdatei für das ZR733-Visualisierungsprojekt wählen</translation>
    </message>
    <message>
        <source>Orvanta733 Visual Projects (*.zrp)</source>
        <translation>Orvanta733-Visualisierungsprojekte (*.zrp)</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Check upgrades</source>
        <translation>YVO Orvanta733 – Nach Updates suchen</translation>
    </message>
    <message>
        <source>The maker&apos;s update web page is not known to this release.
New firmware and program releases are named in the
documentation of your ZR733 controller.</source>
        <translation>Die Update-Seite des Herstellers ist dieser Version nicht bekannt.
Neue Firmware- und Programmversionen sind in der
Dokumentation Ihres Controllers ZR733 genannt.</translation>
    </message>
    <message>
        <source>Event generated: %1</source>
        <translation>Ereignis erzeugt: %1</translation>
    </message>
    <message>
        <source>Sunrise and sunset times
calculated for %1.</source>
        <translation>Sonnenauf- und -untergangszeiten
für %1 berechnet.</translation>
    </message>
    <message>
        <source>The configuration has been changed.
Do you want to save the changes?</source>
        <translation>Die Konfiguration wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>inKey_class</name>
    <message>
        <source>%1: Off</source>
        <translation>%1: Aus</translation>
    </message>
    <message>
        <source>Undef.</source>
        <translation>Undef.</translation>
    </message>
    <message>
        <source>%1: On</source>
        <translation>%1: Ein</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>unbenannt...</translation>
    </message>
</context>
<context>
    <name>internal_states_texts</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>unbenannt...</translation>
    </message>
</context>
<context>
    <name>lightEffect</name>
    <message>
        <source>Fixture No. %1 </source>
        <translation>Gerät Nr. %1 </translation>
    </message>
    <message>
        <source>: undefined!</source>
        <translation>: undefiniert!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>modiFunc</name>
    <message>
        <source>Fixture channels setting</source>
        <translation>Einstellung der Gerätekanäle</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
</context>
<context>
    <name>monitorek</name>
    <message>
        <source>monitorek</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Stop monitoring</source>
        <translation>Überwachung beenden</translation>
    </message>
</context>
<context>
    <name>program_copy</name>
    <message>
        <source>Some problems</source>
        <translation>Einige Probleme</translation>
    </message>
    <message>
        <source>Supress warnings</source>
        <translation>Warnungen unterdrücken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Source program %1 does not exist!</source>
        <translation>Quellprogramm %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Destination program %1 does exist!</source>
        <translation>Zielprogramm %1 existiert bereits!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Nicht ausführbar!</translation>
    </message>
    <message>
        <source>Scene number limit exceeded!</source>
        <translation>Höchstzahl der Szenen überschritten!</translation>
    </message>
</context>
<context>
    <name>program_list</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Program steps limit exceed!</source>
        <translation>Höchstzahl der Programmschritte überschritten!</translation>
    </message>
</context>
<context>
    <name>reconnectDialog</name>
    <message>
        <source>Device not connected!</source>
        <translation>Gerät nicht verbunden!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Previously connected controller is no longer available!</source>
        <translation>Der zuvor verbundene Controller ist nicht mehr verfügbar!</translation>
    </message>
    <message>
        <source>
Retry or choose another device to connect.</source>
        <translation>
Wiederholen Sie oder wählen Sie ein anderes Gerät.</translation>
    </message>
</context>
<context>
    <name>right_panel_widget</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Send config to ZR733</source>
        <translation>Konfiguration an ZR733 senden</translation>
    </message>
    <message>
        <source>Read config from ZR733</source>
        <translation>Konfiguration von ZR733 lesen</translation>
    </message>
    <message>
        <source>Save config to file</source>
        <translation>Konfiguration in Datei speichern</translation>
    </message>
    <message>
        <source>Read config from file</source>
        <translation>Konfiguration aus Datei lesen</translation>
    </message>
    <message>
        <source>Clear config</source>
        <translation>Konfiguration löschen</translation>
    </message>
    <message>
        <source>Connect with ZR733</source>
        <translation>Mit ZR733 verbinden</translation>
    </message>
    <message>
        <source>Disconnect ZR733</source>
        <translation>ZR733 trennen</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>Restart ZR733</source>
        <translation>ZR733 neu starten</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>ZR733 Controller</source>
        <translation>Controller ZR733</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>ZR733 working mode:</source>
        <translation>Betriebsart ZR733:</translation>
    </message>
    <message>
        <source>S/N ----</source>
        <translation>S/N ----</translation>
    </message>
    <message>
        <source>F/W ver. ----</source>
        <translation>F/W-Vers. ----</translation>
    </message>
    <message>
        <source>Controller not frozen!</source>
        <translation>Controller nicht eingefroren!</translation>
    </message>
    <message>
        <source>Controller still frozen!</source>
        <translation>Controller noch eingefroren!</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <translation>Neustart fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Configuration not sent!</source>
        <translation>Konfiguration nicht gesendet!</translation>
    </message>
    <message>
        <source>Configuration not read!</source>
        <translation>Konfiguration nicht gelesen!</translation>
    </message>
    <message>
        <source>Orvanta project description (*.cfg733;*.zrg)</source>
        <translation>Orvanta-Projektbeschreibung (*.cfg733;*.zrg)</translation>
    </message>
    <message>
        <source>Orvanta 733 old-style config (*.cfg)</source>
        <translation>Orvanta-733-Konfiguration im alten Format (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Projektbeschreibungsdatei für den Controller ZR733 wählen</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>Orvanta-733-Projekt-/Konfigurationsdateien (*.cfg733;*.zrg;*.cfg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>A ZR733 controller is attached, but this user may not open it.
Install the program&apos;s udev rule (see README) and plug the controller in again.</source>
        <translation>Ein Controller ZR733 ist angeschlossen, aber dieser Benutzer darf ihn nicht öffnen.
Installieren Sie die udev-Regel des Programms (siehe README) und stecken Sie den Controller neu ein.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>scNoDlg</name>
    <message>
        <source>Choose scene or step</source>
        <translation>Szene oder Schritt wählen</translation>
    </message>
    <message>
        <source>Choose scene number for visual design</source>
        <translation>Szenennummer für den Entwurf wählen</translation>
    </message>
    <message>
        <source>or program/step number</source>
        <translation>oder Programm/Schritt</translation>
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
        <translation>statische Szene</translation>
    </message>
    <message>
        <source>Choose active scenes control range</source>
        <translation>Steuerbereich aktiver Szenen wählen</translation>
    </message>
    <message>
        <source>Choose range and mode</source>
        <translation>Bereich und Modus wählen</translation>
    </message>
</context>
<context>
    <name>setStateClass</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>When set</source>
        <translation>Gesetzt</translation>
    </message>
    <message>
        <source>When unset</source>
        <translation>Gelöscht</translation>
    </message>
</context>
<context>
    <name>showDesc_class</name>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>timeRescaleDlg</name>
    <message>
        <source>%1x slower</source>
        <translation>%1x langsamer</translation>
    </message>
    <message>
        <source>%1x faster</source>
        <translation>%1x schneller</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>Time scaling</source>
        <translation>Zeitskalierung</translation>
    </message>
    <message>
        <source>Some limits were reached!</source>
        <translation>Einige Grenzen wurden erreicht!</translation>
    </message>
</context>
<context>
    <name>timerEventSet</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
</context>
<context>
    <name>v_project</name>
    <message>
        <source>Incomplete fixture(s) found!</source>
        <translation>Unvollständige Geräte gefunden!</translation>
    </message>
    <message>
        <source>All fixtures should be completely defined
before entering visualisation mode!</source>
        <translation>Vor dem Visualisierungsmodus müssen
alle Geräte vollständig definiert sein!</translation>
    </message>
    <message>
        <source>Incomplete data!</source>
        <translation>Unvollständige Daten!</translation>
    </message>
    <message>
        <source>Check item &quot;%1&quot;!</source>
        <translation>Prüfen Sie den Eintrag „%1“!</translation>
    </message>
    <message>
        <source>Range boundary violation!</source>
        <translation>Bereichsgrenze verletzt!</translation>
    </message>
    <message>
        <source>Fixture %1 violates range of group %2!</source>
        <translation>Gerät %1 verletzt den Bereich der Gruppe %2!</translation>
    </message>
    <message>
        <source>Range_</source>
        <translation>Range_</translation>
    </message>
    <message>
        <source>Removing groups by ranges</source>
        <translation>Gruppen nach Bereichen entfernen</translation>
    </message>
    <message>
        <source>Removed %1 groups generated by active scenes!</source>
        <translation>%1 von aktiven Szenen erzeugte Gruppen entfernt!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Ungültige Datei!</translation>
    </message>
    <message>
        <source>This file is not a valid library file:
&quot;%1&quot;!</source>
        <translation>Diese Datei ist keine gültige Bibliotheksdatei:
„%1“!</translation>
    </message>
    <message>
        <source>New fixture definitiions</source>
        <translation>Neue Gerätedefinitionen</translation>
    </message>
    <message>
        <source>All definition of fixtures in project
will be replaced from external library!</source>
        <translation>Alle Gerätedefinitionen im Projekt werden
aus der externen Bibliothek ersetzt!</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Undefined fixture model</source>
        <translation>Undefiniertes Gerätemodell</translation>
    </message>
    <message>
        <source>This library does not contain definition
for fixture %1!</source>
        <translation>Diese Bibliothek enthält keine Definition
für Gerät %1!</translation>
    </message>
    <message>
        <source>New fixture definitions</source>
        <translation>Neue Gerätedefinitionen</translation>
    </message>
    <message>
        <source>All definition succesfully replaced!</source>
        <translation>Alle Definitionen erfolgreich ersetzt!</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>Datei „%1“ kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>This file is not a valid project file:
&quot;%1&quot;!</source>
        <translation>Diese Datei ist keine gültige Projektdatei:
„%1“!</translation>
    </message>
    <message>
        <source>This file holds more than one library:
&quot;%1&quot;!</source>
        <translation>Diese Datei enthält mehr als eine Bibliothek:
„%1“!</translation>
    </message>
    <message>
        <source>This library file holds an element &quot;%2&quot; that belongs to no library:
&quot;%1&quot;!</source>
        <translation>Diese Bibliotheksdatei enthält ein Element „%2“, das zu keiner Bibliothek gehört:
„%1“!</translation>
    </message>
    <message>
        <source>This library file holds no fixture model:
&quot;%1&quot;!</source>
        <translation>Diese Bibliotheksdatei enthält kein Gerätemodell:
„%1“!</translation>
    </message>
    <message>
        <source>Item %2 is defined twice in this library file:
&quot;%1&quot;!</source>
        <translation>Eintrag %2 ist in dieser Bibliotheksdatei zweimal definiert:
„%1“!</translation>
    </message>
</context>
<context>
    <name>xml_report</name>
    <message>
        <source>Errors occured!</source>
        <translation>Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Errors parsing file
&quot;%1&quot; occured!
Refer to &quot;xml_report.log&quot;.</source>
        <translation>Beim Lesen der Datei
„%1“ sind Fehler aufgetreten!
Siehe „xml_report.log“.</translation>
    </message>
    <message>
        <source>File too large!</source>
        <translation>Datei zu groß!</translation>
    </message>
    <message>
        <source>The file
&quot;%1&quot;
is larger than %2 MB, more than any such file can hold.
Nothing was read.</source>
        <translation>Die Datei
„%1“
ist größer als %2 MB, mehr als eine solche Datei fassen kann.
Nichts wurde gelesen.</translation>
    </message>
</context>
<context>
    <name>zr733_controller_class</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Actions limit exceed!
The actions that do not fit are kept, but cannot be stored.</source>
        <translation>Höchstzahl der Aktionen überschritten!
Aktionen, die nicht passen, bleiben erhalten, können aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Old-style file format!</source>
        <translation>Altes Dateiformat!</translation>
    </message>
    <message>
        <source>You have choosen old-style configuration file format!
Some informations will not be saved into file, and may get lost!
Continue anyway?</source>
        <translation>Sie haben das alte Format der Konfigurationsdatei gewählt!
Einige Angaben werden nicht in die Datei geschrieben und können verloren gehen!
Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Data write to file </source>
        <translation>Schreiben der Daten in Datei </translation>
    </message>
    <message>
        <source>successful!</source>
        <translation>erfolgreich!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Older version!</source>
        <translation>Ältere Version!</translation>
    </message>
    <message>
        <source>The file contains previous version of configuration!
To convert it into current format try get
a converting program from YVO website!</source>
        <translation>Die Datei enthält eine frühere Version der Konfiguration!
Um sie ins aktuelle Format umzuwandeln, holen Sie
sich ein Konvertierungsprogramm von der YVO-Website!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Ungültige Datei!</translation>
    </message>
    <message>
        <source>This file is not a valid project description file:
&quot;%1&quot;</source>
        <translation>Diese Datei ist keine gültige Projektbeschreibungsdatei:
„%1“</translation>
    </message>
    <message>
        <source>Data read from file
    successful!</source>
        <translation>Lesen der Daten aus Datei
    erfolgreich!</translation>
    </message>
    <message>
        <source>Too many actions!
Only the first 8190 actions fit into the configuration.</source>
        <translation>Zu viele Aktionen!
Nur die ersten 8190 Aktionen passen in die Konfiguration.</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

File corrupted.</source>
        <translation>Lesen der Daten aus Datei
       fehlgeschlagen!

Datei beschädigt.</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Not enough memory! Quitting!</source>
        <translation>Nicht genug Speicher! Programm wird beendet!</translation>
    </message>
    <message>
        <source>Configuration error:</source>
        <translation>Konfigurationsfehler:</translation>
    </message>
    <message>
        <source>Coupling tables are not coherent!<byte value="xd"/>
The first one was taken.</source>
        <translation>Kopplungstabellen sind nicht stimmig!<byte value="xd"/>
Die erste wurde übernommen.</translation>
    </message>
    <message>
        <source>The programs hold more steps than can be stored.
No time was rescaled.</source>
        <translation>Die Programme enthalten mehr Schritte, als gespeichert werden können.
Keine Zeit wurde umskaliert.</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Diesen überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Incomplete file!</source>
        <translation>Unvollständige Datei!</translation>
    </message>
    <message>
        <source>Not all days of year are properly described!
	Continue anyway?</source>
        <translation>Nicht alle Tage des Jahres sind korrekt beschrieben!
	Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>S/N </source>
        <translation>S/N </translation>
    </message>
    <message>
        <source>F/W ver. </source>
        <translation>F/W-Vers. </translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation>Konfiguration wird gelesen...</translation>
    </message>
    <message>
        <source>Configuration reading
successful!</source>
        <translation>Lesen der Konfiguration
erfolgreich!</translation>
    </message>
    <message>
        <source>Configuration reading
 failed!</source>
        <translation>Lesen der Konfiguration
 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Config and data writing
     failed!</source>
        <translation>Schreiben von Konfiguration und Daten
     fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Sending configuration and data...</source>
        <translation>Konfiguration und Daten werden gesendet...</translation>
    </message>
    <message>
        <source>Config and data writing
     successful!</source>
        <translation>Schreiben von Konfiguration und Daten
     erfolgreich!</translation>
    </message>
    <message>
        <source>S/N ----</source>
        <translation>S/N ----</translation>
    </message>
    <message>
        <source>F/W ----</source>
        <translation>F/W ----</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>USB-Schnittstelle</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>Protocol error!</source>
        <translation>Protokollfehler!</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Writing error!</source>
        <translation>Schreibfehler!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Update fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Upgrade successful!</source>
        <translation>Update erfolgreich!</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>Steuerungsfehler!</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Firmware-Prüfung</translation>
    </message>
    <message>
        <source>Verification successful!</source>
        <translation>Prüfung erfolgreich!</translation>
    </message>
    <message>
        <source>Verification failed!</source>
        <translation>Prüfung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; states!</source>
        <translation>Eingangszustände können nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Cannot establish monitoring!</source>
        <translation>Überwachung kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Cannot initiate reading!</source>
        <translation>Lesen kann nicht begonnen werden!</translation>
    </message>
    <message>
        <source>Reading error!</source>
        <translation>Lesefehler!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; configuration!</source>
        <translation>Eingangskonfiguration kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Fernbedienung:</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>Vorgang fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Time exceeded!</source>
        <translation>Zeit überschritten!</translation>
    </message>
    <message>
        <source>Invalid R. C. address!</source>
        <translation>Ungültige FB-Adresse!</translation>
    </message>
    <message>
        <source>Please select button!</source>
        <translation>Bitte wählen Sie eine Taste!</translation>
    </message>
    <message>
        <source>Divergent key!</source>
        <translation>Abweichende Taste!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>Ungültiger Tastencode!</translation>
    </message>
    <message>
        <source>RCU key code reading failed!</source>
        <translation>Lesen des FB-Tastencodes fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Invalid key code [%1]!</source>
        <translation>Ungültiger Tastencode [%1]!</translation>
    </message>
    <message>
        <source>Ambiguous R. C. address!</source>
        <translation>Mehrdeutige FB-Adresse!</translation>
    </message>
    <message>
        <source>RCU key code writing failed!</source>
        <translation>Schreiben des FB-Tastencodes fehlgeschlagen!</translation>
    </message>
    <message>
        <source>RCU address writing failed!</source>
        <translation>Schreiben der FB-Adresse fehlgeschlagen!</translation>
    </message>
    <message>
        <source>RCU data saving failed!</source>
        <translation>Speichern der FB-Daten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nicht genug Speicher!</translation>
    </message>
    <message>
        <source>File reading error: </source>
        <translation>Fehler beim Lesen der Datei: </translation>
    </message>
    <message>
        <source>File </source>
        <translation>Datei </translation>
    </message>
    <message>
        <source>
is not a proper upgrade file!</source>
        <translation>
ist keine gültige Update-Datei!</translation>
    </message>
    <message>
        <source>The upgrade file is empty!</source>
        <translation>Die Update-Datei ist leer!</translation>
    </message>
    <message>
        <source>Allocation error: </source>
        <translation>Speicherfehler: </translation>
    </message>
    <message>
        <source>CRC error in block %1</source>
        <translation>CRC-Fehler in Block %1</translation>
    </message>
    <message>
        <source>Current version reading error!</source>
        <translation>Fehler beim Lesen der aktuellen Version!</translation>
    </message>
    <message>
        <source>This relaese of firmware is already installed!</source>
        <translation>Diese Firmware-Version ist bereits installiert!</translation>
    </message>
    <message>
        <source>Do you really want to install older firmware release?</source>
        <translation>Wollen Sie wirklich eine ältere Firmware-Version installieren?</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Ja, installieren!</translation>
    </message>
    <message>
        <source>Incorrect structure of block %1</source>
        <translation>Fehlerhafte Struktur von Block %1</translation>
    </message>
    <message>
        <source>Verification error: block %1
address 0x%2</source>
        <translation>Prüffehler: Block %1
Adresse 0x%2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Day %1: the time &quot;%2&quot; cannot be read.
Not all days of year are properly described!
	Continue anyway?</source>
        <translation>Tag %1: Die Zeit „%2“ kann nicht gelesen werden.
Nicht alle Tage des Jahres sind korrekt beschrieben!
	Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Dies ist ein Verzeichnis, keine Datei</translation>
    </message>
    <message>
        <source>No permission to read the file</source>
        <translation>Keine Berechtigung zum Lesen der Datei</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

%1:
&quot;%2&quot;</source>
        <translation>Lesen der Daten aus Datei
       fehlgeschlagen!

%1:
„%2“</translation>
    </message>
</context>
<context>
    <name>zrVGraph_class</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Invalid image file &quot;%1&quot;!</source>
        <translation>Ungültige Bilddatei „%1“!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: design mode</source>
        <translation>Orvanta733-Visualisierung: Entwurfsmodus</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures on (offline)</source>
        <translation>Orvanta733-Visualisierung: alle Geräte ein (offline)</translation>
    </message>
    <message>
        <source>Light presentation</source>
        <translation>Lichtdarstellung</translation>
    </message>
    <message>
        <source>All fixt. on</source>
        <translation>Alle Geräte ein</translation>
    </message>
    <message>
        <source>Show channels offline</source>
        <translation>Kanäle offline zeigen</translation>
    </message>
    <message>
        <source>Show channels live</source>
        <translation>Kanäle live zeigen</translation>
    </message>
    <message>
        <source>Live design</source>
        <translation>Live-Entwurf</translation>
    </message>
    <message>
        <source>Active scenes (compound)</source>
        <translation>Aktive Szenen (Verbund)</translation>
    </message>
    <message>
        <source>All fixt. off</source>
        <translation>Alle Geräte aus</translation>
    </message>
    <message>
        <source>Choose scene no. (1)</source>
        <translation>Szene Nr. wählen (1)</translation>
    </message>
    <message>
        <source>Group management</source>
        <translation>Gruppenverwaltung</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Edit fixture</source>
        <translation>Gerät bearbeiten</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Remove fixture</source>
        <translation>Gerät entfernen</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Select this only</source>
        <translation>Nur dieses auswählen</translation>
    </message>
    <message>
        <source>Group membership</source>
        <translation>Gruppenmitgliedschaft</translation>
    </message>
    <message>
        <source>Add fixture</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Hintergrund aufhellen</translation>
    </message>
    <message>
        <source>Dimm background</source>
        <translation>Hintergrund abdunkeln</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures off (offline)</source>
        <translation>Orvanta733-Visualisierung: alle Geräte aus (offline)</translation>
    </message>
    <message>
        <source>in motion</source>
        <translation>dynamisch</translation>
    </message>
    <message>
        <source>static</source>
        <translation>statisch</translation>
    </message>
    <message>
        <source>Active compound scene (range %1, %2)</source>
        <translation>Aktive Verbundszene (Bereich %1, %2)</translation>
    </message>
    <message>
        <source>Program %1, step %2 (scene %3)</source>
        <translation>Programm %1, Schritt %2 (Szene %3)</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>Choose range and mode (%1 %2)</source>
        <translation>Bereich und Modus wählen (%1 %2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1/%2)</source>
        <translation>Szene Nr. wählen (%1/%2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1)</source>
        <translation>Szene Nr. wählen (%1)</translation>
    </message>
    <message>
        <source>About this fixture...</source>
        <translation>Über dieses Gerät...</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>Ausgewählte</translation>
    </message>
    <message>
        <source>Light control by groups</source>
        <translation>Lichtsteuerung nach Gruppen</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Controller-Fehler</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Nicht verbunden!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 offline</source>
        <translation>Orvanta733-Visualisierung: %1 offline</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 live design</source>
        <translation>Orvanta733-Visualisierung: %1 Live-Entwurf</translation>
    </message>
    <message>
        <source>Cannot start DMX monitor!</source>
        <translation>DMX-Monitor kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: live show</source>
        <translation>Orvanta733-Visualisierung: Live-Show</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 </source>
        <translation>Orvanta733-Visualisierung: %1 </translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1</source>
        <translation>Orvanta733-Visualisierung: %1</translation>
    </message>
    <message>
        <source>Do you really want to replace compound scene #%1
with compound scene #%2 ?</source>
        <translation>Wollen Sie wirklich die Verbundszene Nr. %1
durch die Verbundszene Nr. %2 ersetzen?</translation>
    </message>
    <message>
        <source>Do you really want to replace scene #%1
with scene #%2 ?</source>
        <translation>Wollen Sie wirklich die Szene Nr. %1
durch die Szene Nr. %2 ersetzen?</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Ja, ersetzen!</translation>
    </message>
</context>
</TS>
