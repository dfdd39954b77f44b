<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name></name>
    <message>
        <source>File not found: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File reading error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
is not a proper upgrade file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade file is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC error in block %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version reading error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This relaese of firmware is already installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to install older firmware release?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect structure of block %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification error: block %1
address 0x%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvanta733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound scenes edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aprogram_settings_widget</name>
    <message>
        <source>Edit current scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>btn_lbl</name>
    <message>
        <source>Descr.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clearConf</name>
    <message>
        <source>Clear configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chained Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State &amp;&amp; Daytime Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delays &amp;&amp; Sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Related Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Scenes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clearConf_dialog</name>
    <message>
        <source>Orvanta733</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ctrl_monitor</name>
    <message>
        <source>Show inputs&apos; states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show input DMX values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show output DMX values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show internal states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh rate (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improper version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature requests firmware version 3.00.0004 or higher!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs&apos; states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input DMX values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active delays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dgTimeRescale</name>
    <message>
        <source>Time scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dmx_value_class</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description...</source>
        <translation type="unfinished"></translation>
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
        <translation>&amp;Aktualisierung</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seq. start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R. C. Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable / Disable Delay Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sunrise / Sunset Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External fixtures library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old style project definition file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an upgrade file for YVO ZR733 controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please call or send an email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software for ZR733 controller configuration.
Release:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YVO Orvanta733 - About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt libraries: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write new language!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show inputs&apos; state in another window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show internal states in another window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;DMX output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show DMX output channels in another window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View DM&amp;X input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show DMX input channels in another window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check or modify your visualisation project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualisation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualise your show on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close aux. &amp;windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all auxiliary windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heck upgrades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for updates at YVO website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upgrade ZR733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send upgrade to ZR733 controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to get help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary windows control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short informations about application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate
project
times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable communication
with external panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut-down Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose event:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file containing sunrise and sunset times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV sheets (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read times!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file to save sunrise and sunset times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save times!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone, fax and e-mail of the maker are given
in the documentation of your ZR733 controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker&apos;s full name, postal address, telephone, fax,
tax number and e-mail are given in the documentation
of your ZR733 controller.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>inKey_class</name>
    <message>
        <source>%1: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undef.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>internal_states_texts</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lightEffect</name>
    <message>
        <source>Fixture No. %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: undefined!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>monitorek</name>
    <message>
        <source>monitorek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop monitoring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>program_list</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program steps limit exceed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reconnectDialog</name>
    <message>
        <source>Device not connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previously connected controller is no longer available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Retry or choose another device to connect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>right_panel_widget</name>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send config to ZR733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read config from ZR733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save config to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read config from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect with ZR733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect ZR733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart ZR733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZR733 Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZR733 working mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N ----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F/W ver. ----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller not frozen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller still frozen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration not sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration not read!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta project description (*.cfg733;*.zrg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta 733 old-style config (*.cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timeRescaleDlg</name>
    <message>
        <source>%1x slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some limits were reached!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>v_project</name>
    <message>
        <source>Incomplete fixture(s) found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All fixtures should be completely defined
before entering visualisaton mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check item &quot;%1&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range boundary violation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture %1 violates range of group %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing groups by ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 groups generated by active scenes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a valid library file:
&quot;%1&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New fixture definitiions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All definition of fixtures in project
will be replaced from external library!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined fixture model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This library does not contain definition
for fixture %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New fixture definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All definition succesfully replaced!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xml_report</name>
    <message>
        <source>Errors occured!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors parsing file
&quot;%1&quot; occured!
Refer to &quot;xml_report.log&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zr733_controller_class</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions limit exceed!
The actions that do not fit are kept, but cannot be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old-style file format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have choosen old-style configuration file format!
Some informations will not be saved into file, and may get lost!
Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data write to file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older version!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file contains previous version of configuration!
To convert it into current format try get
a converting program from YVO website!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a valid project description file:
&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data read from file
    successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many actions!
Only the first 8190 actions fit into the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data read from file
       failed!

File corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory! Quitting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupling tables are not coherent!<byte value="xd"/>
The first one was taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The programs hold more steps than can be stored.
No time was rescaled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all days of year are properly described!
	Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F/W ver. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration reading
successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration reading
 failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config and data writing
     failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending configuration and data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config and data writing
     successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N ----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F/W ----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; states!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot establish monitoring!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot initiate reading!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; configuration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time exceeded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid R. C. address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select button!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divergent key!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RCU key code reading failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid key code [%1]!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambiguous R. C. address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RCU key code writing failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RCU address writing failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RCU data saving failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
