<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DTL_widget</name>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>YVO ZR733 visualisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fixtures addressing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fixture list</source>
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
    <name>ModiFxt_class</name>
    <message>
        <source>Fixture No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>provider</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>model</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>variant</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relocation table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fixture&apos;s channels must lie within DMX channels 1 to 512:
choose a lower start channel!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModiGrp_class</name>
    <message>
        <source>Membership of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- no name --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the group name!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StL_widget</name>
    <message>
        <source>State %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateConds</name>
    <message>
        <source>State limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admx512_sliders_widget</name>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound scene: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admx_slider_widget</name>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_clock_set_widget</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_clock_widget</name>
    <message>
        <source>Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise Event Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>column name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <comment>column name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1</source>
        <comment>timer with number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer
no. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      %1%2 h %3 min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset Event Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise and sunset cannot both be delayed by -5 min.: the controller would take it for sun events switched off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_conf_widget</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This delay is locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_dlyd_widget</name>
    <message>
        <source>Delay No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_dmxout_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_inputs_widget</name>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input 1 (On)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 (Off) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 (On) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 (Off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1 (On)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_ired_widget</name>
    <message>
        <source>pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rlsd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button No. %1 pressed - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button No. %1 repeated - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button No. %1 released - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn %1 pres. - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn %1 rept. - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn %1 rlsd. - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R. C. Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button No. 1 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn %1 %2 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button No. %1 %2 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button No. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_page_frame</name>
    <message>
        <source>Event description:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_tableview_delegate</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inc. brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec. brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence #%2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some delays are blocked by sequences!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_tableview_widget</name>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg for panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active scenes</source>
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
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daytime Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State Limits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aevents_vkeys_widget</name>
    <message>
        <source>Internal Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Event %1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int. ev. %1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Event %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>amask_settings_widget</name>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear whole mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relocate masks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose different source mask!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose masks&apos; value sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file to save masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export masks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required number of masks exceeds Excel limits!
Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) exported!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) imported!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aprogram_conf_delegate</name>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infinite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aprogram_conf_widget</name>
    <message>
        <source>Scene No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Up Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration | inf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Down Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prog. Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both times cannot equal 0!
Duration will be fixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix all steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will remove last step from program.
	Really want to do so?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to remove a step from program.
	Really want to do so?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid selection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program holds at most %1 steps: this paste removes %2 step(s) from the end of the program
and leaves out %3 of the copied steps.
	Really want to do so?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithm error?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aprogram_entry_delegate</name>
    <message>
        <source>Program </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aprogram_settings_widget</name>
    <message>
        <source>Edit current scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupped Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes&apos; Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of scenes in program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrences number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chained event:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence start</source>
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
        <source>Fade down time after break:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current scene description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused scenes pool starts from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse steps&apos; order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not copy scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra entries into existing programs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence!
Corrected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite program No. %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The programs did not all fit into the controller&apos;s memory when they were last stored,
so their earlier state cannot be restored. The programs stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another source!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program number limit exceeded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are warned!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges are overlapping!
Do you really want to copy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>as_conf_widget</name>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable active scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting from scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting int. event no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control channel no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate groups for visual project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compose compound scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create necessary associations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non separated ranges!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some ranges has shared channels.
You have to separate them!
Nothing is saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid ranges!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector %1 reaches beyond channel 512.
Nothing is saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first scene, the first internal event and the control channel must be set.
Nothing is saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range_%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>as_edit_widget</name>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to visual design mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ascene_groups_widget</name>
    <message>
        <source>Select group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1 members:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add selected scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1 already coupled with group %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1 is coupled with group %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Do you really move it to group %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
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
        <source>Unrealisable action!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To many coupled scenes!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ascene_settings_widget</name>
    <message>
        <source>Coupled Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparently from DMX input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use of existing values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed (bigger win)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert + overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relocate scenes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose different source scene!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose DMX value sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file to save scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export scenes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required number of scenes exceeds Excel limits!
Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) exported!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) imported!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
        <source>Action failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improper firmware!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use the temporary transparency feature
firmware version 3.01.000 or higher is required.
Please upgrade!
Or set transparency manually for programming time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data was not saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad choise!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aseq_conf_widget</name>
    <message>
        <source>Step No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aseq_settings_widget</name>
    <message>
        <source>Sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of steps in sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish
prev. step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seq. description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>asettings_clock_widget</name>
    <message>
        <source>Use system date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment:</source>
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
        <source>Overdue firmware version!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required core &quot;G&quot; or newer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock calibration setting
error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time setting
error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time setting
successful!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>asettings_descs_widget</name>
    <message>
        <source>States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RCU inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delays ( Events: delay end )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequences ( Events: sequence start )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events: DMX input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events: DMX output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events: internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events: input state changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events: RCU keys events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose description category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>released</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>asettings_dmx_in_widget</name>
    <message>
        <source>Limit input DMX channels to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked channels can set scenes&apos; and masks&apos; phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or choose every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In range from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Scenes control channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>asettings_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>column title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <comment>column title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Channel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Ch. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>asettings_inputs_widget</name>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <comment>column name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <comment>column name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>asettings_ired_tab</name>
    <message>
        <source>Orvanta RCU Settings (*.rcu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <comment>column name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <comment>column name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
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
        <source>Read from controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current system address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use RCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get from RCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get code from RCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a RCU settings file for ZR733 controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undetermined RCU address value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid system address value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undetermined key codes table!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid key number!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid key code!</source>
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
    <name>chnlRelocator</name>
    <message>
        <source>DMX channels relocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
    <name>ctrlChnls</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ctrlEffects</name>
    <message>
        <source>Fixture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1:%2 : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No light control channels!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light control</source>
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
    <name>data_questions</name>
    <message>
        <source>Data error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>delayTimeEdit</name>
    <message>
        <source>Defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
    <name>dlgFixture</name>
    <message>
        <source>Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power reduced to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgGroups</name>
    <message>
        <source>Group management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dmxOutputSet</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis level UP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysteresis level DOWN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Channel Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Channels Limit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Input Signal Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Between Frame Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set MBFT to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dmxReloc_class</name>
    <message>
        <source>Fixture channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dmx_sheet_reader</name>
    <message>
        <source>The file is larger than %1 MB: it is no DMX sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds nothing but its first line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line is neither &quot;%1&quot; nor &quot;%2&quot;: the file is no DMX sheet, or its header line is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 MB: the file is no DMX sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 holds %2 items; a sheet holds at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet ends in the middle of line %1 (%2 of %3 items): it is truncated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: there is no channel %2 (channels are C1 to C%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: item %2 has the level %3 on channel %4; levels are 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid DMX sheet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid scenes found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid masks found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import masks:</source>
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
    <name>fixture_info</name>
    <message>
        <source>undefined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No description!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX channels from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX channels: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position: %1 X %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label: &quot;%1&quot;</source>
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
    <message>
        <source>Background image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>darkened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sketch image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brightened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm    X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh fixtures definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of fixtures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of groups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sketch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a %1 image for ZR733 visualisation project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.bmp; *.jpg; *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active library information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name field empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a library file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a library file for ZR733 visualisation project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Fixtures Libraries (*.fxl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a project file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a definition file for ZR733 visualisation project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733 Visual Projects (*.zrp)</source>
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
    <name>modiFunc</name>
    <message>
        <source>Fixture channels setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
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
    <name>program_copy</name>
    <message>
        <source>Some problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supress warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source program %1 does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination program %1 does exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene number limit exceeded!</source>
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
    <name>scNoDlg</name>
    <message>
        <source>Choose scene or step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose scene number for visual design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or program/step number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>static scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose active scenes control range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose range and mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>setStateClass</name>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When unset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>showDesc_class</name>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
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
    <name>timerEventSet</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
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
    <message>
        <source>File error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a valid project file:
&quot;%1&quot;!</source>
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
        <source>Yes, I do!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect structure of block %1</source>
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
    <name>zrVGraph_class</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image file &quot;%1&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: design mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures on (offline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All fixt. on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show channels offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show channels live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active scenes (compound)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All fixt. off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose scene no. (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit fixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove fixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group membership</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add fixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimm background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures off (offline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active compound scene (range %1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1, step %2 (scene %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose range and mode (%1 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose scene no. (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose scene no. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this fixture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light control by groups</source>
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
        <source>Orvanta733 visualisation: %1 offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 live design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start DMX monitor!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: live show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to replace compound scene #%1
with compound scene #%2 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to replace scene #%1
with scene #%2 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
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
</context>
</TS>
