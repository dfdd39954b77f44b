<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>DTL_widget</name>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Solo di giorno</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Solo di notte</translation>
    </message>
    <message>
        <source>Set manually</source>
        <translation>Manuale</translation>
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
        <translation>Visualizzazione YVO ZR733</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Select zoom</source>
        <translation>Scegli lo zoom</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Schiarisci lo sfondo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Select group</source>
        <translation>Seleziona gruppo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation>Cambia modo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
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
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Quick fixtures addressing</source>
        <translation>Indirizzamento rapido proiettori</translation>
    </message>
    <message>
        <source>Show fixture list</source>
        <translation>Elenco proiettori</translation>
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
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation>Ingresso DMX</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Eventi interni</translation>
    </message>
    <message>
        <source>Delayed Events</source>
        <translation>Eventi ritardati</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Telecomando</translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation>Uscita DMX</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Sequenze</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maschere</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Progetto visivo</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Scene attive</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Compound scenes edition</source>
        <translation>Modifica scene composte</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descrizioni</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>ModiFxt_class</name>
    <message>
        <source>Fixture No. %1</source>
        <translation>Proiettore n. %1</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>provider</comment>
        <translation>&lt;scegli&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>model</comment>
        <translation>&lt;scegli&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>variant</comment>
        <translation>&lt;scegli&gt;</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>base</translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Tabella di riassegnazione (vuota)</translation>
    </message>
    <message>
        <source>Relocation table</source>
        <translation>Tabella di riassegnazione</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>Canali DMX</translation>
    </message>
    <message>
        <source>The fixture&apos;s channels must lie within DMX channels 1 to 512:
choose a lower start channel!</source>
        <translation>I canali del proiettore devono stare tra i canali DMX 1 e 512:
scegli un canale iniziale più basso!</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>The model chosen is in no fixtures library in use:
read its library again or choose another one!</source>
        <translation>Il modello scelto non è in nessuna libreria di proiettori in uso:
rileggi la sua libreria o scegline un altro!</translation>
    </message>
</context>
<context>
    <name>ModiGrp_class</name>
    <message>
        <source>Membership of &quot;%1&quot;</source>
        <translation>Membri di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-- no name --</source>
        <translation>-- senza nome --</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Voce non valida</translation>
    </message>
    <message>
        <source>Set the group name!</source>
        <translation>Dai un nome al gruppo!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved for the selected fixtures!
Choose another name!</source>
        <translation>Il nome &quot;%1&quot; è riservato ai proiettori selezionati!
Scegli un altro nome!</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>StL_widget</name>
    <message>
        <source>State %1%2</source>
        <translation>Stato %1%2</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>senza titolo...</translation>
    </message>
</context>
<context>
    <name>StateConds</name>
    <message>
        <source>State limits</source>
        <translation>Limiti di stato</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>admx512_sliders_widget</name>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Compound scene: </source>
        <translation>Scena composta: </translation>
    </message>
    <message>
        <source>Scene: </source>
        <translation>Scena: </translation>
    </message>
</context>
<context>
    <name>admx_slider_widget</name>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>aevents_clock_set_widget</name>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
</context>
<context>
    <name>aevents_clock_widget</name>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Gi</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Sunrise Event Delay</source>
        <translation>Ritardo evento alba</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>column name</comment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Alba</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <comment>column name</comment>
        <translation>Impostazioni timer</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Tramonto</translation>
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
n. %1</translation>
    </message>
    <message>
        <source>      %1%2 h %3 min.</source>
        <translation>      %1%2 h %3 min.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>Sunset Event Delay</source>
        <translation>Ritardo evento tramonto</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Sunrise and sunset cannot both be delayed by -5 min.: the controller would take it for sun events switched off.</source>
        <translation>Alba e tramonto non possono essere ritardati entrambi di -5 min.: il controller li considererebbe eventi solari disattivati.</translation>
    </message>
</context>
<context>
    <name>aevents_conf_widget</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>This delay is locked!</source>
        <translation>Questo ritardo è bloccato!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> Valore non ammesso!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Ingresso di abilitazione già definito: </translation>
    </message>
    <message>
        <source>Not pasted:</source>
        <translation>Non incollato:</translation>
    </message>
    <message>
        <source>Enabling stands only on an input&apos;s events (Enable, Disable)
or on a key&apos;s &quot;pressed&quot; event (Toggle).</source>
        <translation>L&apos;abilitazione sta solo negli eventi di un ingresso (Abilita, Disabilita)
o nell&apos;evento &quot;premuto&quot; di un tasto (Commuta).</translation>
    </message>
</context>
<context>
    <name>aevents_dlyd_widget</name>
    <message>
        <source>Delay No.</source>
        <translation>Ritardo n.</translation>
    </message>
    <message>
        <source>Delay 1</source>
        <translation>Ritardo 1</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Tempo rit.</translation>
    </message>
    <message>
        <source>Delay description:</source>
        <translation>Descrizione ritardo:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Ritardo %1</translation>
    </message>
</context>
<context>
    <name>aevents_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation>Canale DMX</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation>Can. DMX %1 (Off) - </translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation>Can. DMX %1 (On) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation>Can. DMX %1 (%2)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>aevents_dmxout_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation>Canale DMX</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation>Can. DMX %1 (Off) - </translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation>Can. DMX %1 (On) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation>Can. DMX %1 (%2)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>aevents_inputs_widget</name>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Input 1 (On)</source>
        <translation>Ingresso 1 (On)</translation>
    </message>
    <message>
        <source>Input %1 (Off) - </source>
        <translation>Ingresso %1 (Off) - </translation>
    </message>
    <message>
        <source>Input %1 (On) - </source>
        <translation>Ingresso %1 (On) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Input %1 (Off)</source>
        <translation>Ingresso %1 (Off)</translation>
    </message>
    <message>
        <source>Input %1 (On)</source>
        <translation>Ingresso %1 (On)</translation>
    </message>
    <message>
        <source>: Off</source>
        <translation>: Off</translation>
    </message>
    <message>
        <source>: On</source>
        <translation>: On</translation>
    </message>
</context>
<context>
    <name>aevents_ired_widget</name>
    <message>
        <source>pressed</source>
        <translation>premuto</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>ripetuto</translation>
    </message>
    <message>
        <source>released</source>
        <translation>rilasciato</translation>
    </message>
    <message>
        <source>pres.</source>
        <translation>prem.</translation>
    </message>
    <message>
        <source>rept.</source>
        <translation>rip.</translation>
    </message>
    <message>
        <source>rlsd.</source>
        <translation>ril.</translation>
    </message>
    <message>
        <source>Btn %1 pres. - </source>
        <translation>Tasto %1 prem. - </translation>
    </message>
    <message>
        <source>Btn %1 rept. - </source>
        <translation>Tasto %1 rip. - </translation>
    </message>
    <message>
        <source>Btn %1 rlsd. - </source>
        <translation>Tasto %1 ril. - </translation>
    </message>
    <message>
        <source>R. C. Buttons</source>
        <translation>Tasti telecomando</translation>
    </message>
    <message>
        <source>Button No. 1 pressed</source>
        <translation>Tasto n. 1 premuto</translation>
    </message>
    <message>
        <source>Btn %1 %2 - </source>
        <translation>Tasto %1 %2 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Button No. %1</source>
        <translation>Tasto n. %1</translation>
    </message>
</context>
<context>
    <name>aevents_page_frame</name>
    <message>
        <source>Event description:</source>
        <translation>Descrizione evento:</translation>
    </message>
</context>
<context>
    <name>aevents_tableview_delegate</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Commuta</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congela</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Scongela</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Inc. brightness</source>
        <translation>Aum. luminosità</translation>
    </message>
    <message>
        <source>Dec. brightness</source>
        <translation>Dim. luminosità</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Imposta luminosità</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>On esclusivo</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Aum. intensità</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Dim. intensità</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Imposta intensità</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Commuta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Panel </source>
        <translation>Pannello </translation>
    </message>
    <message>
        <source>Msg </source>
        <translation>Msg </translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence #%2!</source>
        <translation>Il ritardo n. %1 è bloccato dalla sequenza n. %2!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> Valore non ammesso!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Ingresso di abilitazione già definito: </translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>Ritardo già in uso!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Azione non riuscita!</translation>
    </message>
    <message>
        <source>Some delays are blocked by sequences!</source>
        <translation>Alcuni ritardi sono bloccati da sequenze!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>Troppi ritardi definiti!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>aevents_tableview_widget</name>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Enabling</source>
        <translation>Abilitazione</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Imposta stato</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Salvataggio show</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>DMX Transmission</source>
        <translation>Trasmissione DMX</translation>
    </message>
    <message>
        <source>Msg for panel</source>
        <translation>Msg al pannello</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Scene attive</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Commuta</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congela</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Scongela</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>On esclusivo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Commuta</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>Increase brightness</source>
        <translation>Aumenta luminosità</translation>
    </message>
    <message>
        <source>Decrease brightness</source>
        <translation>Diminuisci luminosità</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Imposta luminosità</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Aum. intensità</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Dim. intensità</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Imposta intensità</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Pannello %1</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Msg %1</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Solo di notte</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Solo di giorno</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Daytime Limits</source>
        <translation>Giorno/notte</translation>
    </message>
    <message>
        <source>State Limits</source>
        <translation>Stati</translation>
    </message>
</context>
<context>
    <name>aevents_vkeys_widget</name>
    <message>
        <source>Internal Events</source>
        <translation>Eventi interni</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Internal Event %1 - </source>
        <translation>Evento interno %1 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Int. ev. %1 - </source>
        <translation>Ev. int. %1 - </translation>
    </message>
    <message>
        <source>Internal Event %1</source>
        <translation>Evento interno %1</translation>
    </message>
</context>
<context>
    <name>amask_settings_widget</name>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Maschera %1</translation>
    </message>
    <message>
        <source>Mask: %1</source>
        <translation>Maschera: %1</translation>
    </message>
    <message>
        <source>Clear whole mask</source>
        <translation>Cancella tutta la maschera</translation>
    </message>
    <message>
        <source>Import / Export Masks</source>
        <translation>Importa / esporta maschere</translation>
    </message>
    <message>
        <source>Relocate masks:</source>
        <translation>Sposta maschere di:</translation>
    </message>
    <message>
        <source>Choose different source mask!</source>
        <translation>Scegli un&apos;altra maschera sorgente!</translation>
    </message>
    <message>
        <source>Choose masks&apos; value sheet</source>
        <translation>Scegli il foglio valori delle maschere</translation>
    </message>
    <message>
        <source>Choose file to save masks</source>
        <translation>Scegli il file in cui salvare le maschere</translation>
    </message>
    <message>
        <source>Export masks:</source>
        <translation>Esporta maschere:</translation>
    </message>
    <message>
        <source>Required number of masks exceeds Excel limits!
Continue anyway?</source>
        <translation>Il numero di maschere richiesto supera i limiti di Excel!
Continuare comunque?</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) exported!</source>
        <translation>
            <numerusform>%n maschera esportata!</numerusform>
            <numerusform>%n maschere esportate!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Importa maschere:</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) imported!</source>
        <translation>
            <numerusform>%n maschera importata!</numerusform>
            <numerusform>%n maschere importate!</numerusform>
        </translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Canali singoli</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Canali raggruppati</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Salita:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Discesa:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinita</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Spunta</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Scegli tutti o...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>da </translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Scegli ogni</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Esegui!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>impostazione valori</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>con il cursore</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>la copia</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>con riassegnazione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configurazione corrente</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copia dall&apos;intervallo:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Altra configurazione</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Azione inutile!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Scegli un file di progetto per il controller Zr733</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Regola violata!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>I tempi non possono essere tutti 0!
La durata verrà corretta.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>Fogli DMX YVO (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>Intervallo non valido!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Sì!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>Impossibile aprire il file %1 in scrittura!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>Scrittura del file %1 non riuscita!
Il file è rimasto invariato.</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>File progetto/config Orvanta 733 (*.cfg733;*.zrg;*.cfg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_delegate</name>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinita</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_widget</name>
    <message>
        <source>Scene No.</source>
        <translation>Scena n.</translation>
    </message>
    <message>
        <source>Fade Up Time</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Duration | inf.</source>
        <translation>Durata | inf.</translation>
    </message>
    <message>
        <source>Fade Down Time</source>
        <translation>Discesa</translation>
    </message>
    <message>
        <source>Prog. Time</source>
        <translation>Tempo prog.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>  infinite</source>
        <translation>  infinita</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Regola violata!</translation>
    </message>
    <message>
        <source>Both times cannot equal 0!
Duration will be fixed.</source>
        <translation>I due tempi non possono essere entrambi 0!
La durata verrà corretta.</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fix all steps</source>
        <translation>Correggi tutti i passi</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>indeterminato</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>This action will remove last step from program.
	Really want to do so?</source>
        <translation>Questa azione rimuove l&apos;ultimo passo dal programma.
	Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Sì!</translation>
    </message>
    <message>
        <source>About to remove a step from program.
	Really want to do so?</source>
        <translation>Un passo sta per essere rimosso dal programma.
	Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Copying failed!</source>
        <translation>Copia non riuscita!</translation>
    </message>
    <message>
        <source>Invalid selection!</source>
        <translation>Selezione non valida!</translation>
    </message>
    <message>
        <source>A program holds at most %1 steps: this paste removes %2 step(s) from the end of the program
and leaves out %3 of the copied steps.
	Really want to do so?</source>
        <translation>Un programma contiene al massimo %1 passi: incollando si rimuovono %2 passi dalla fine del programma
e si tralasciano %3 dei passi copiati.
	Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>Incolla non riuscito!</translation>
    </message>
    <message>
        <source>Algorithm error?</source>
        <translation>Errore di algoritmo?</translation>
    </message>
</context>
<context>
    <name>aprogram_entry_delegate</name>
    <message>
        <source>Program </source>
        <translation>Programma </translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Passo </translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programma %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Passo %1</translation>
    </message>
</context>
<context>
    <name>aprogram_settings_widget</name>
    <message>
        <source>Edit current scene</source>
        <translation>Modifica scena</translation>
    </message>
    <message>
        <source>Single Steps</source>
        <translation>Passi singoli</translation>
    </message>
    <message>
        <source>Groupped Steps</source>
        <translation>Passi raggruppati</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Program description:</source>
        <translation>Descrizione programma:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Prog.:</translation>
    </message>
    <message>
        <source>Scenes&apos; Sequence</source>
        <translation>Ordine scene</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Number of scenes in program:</source>
        <translation>Numero di scene nel programma:</translation>
    </message>
    <message>
        <source>Recurrences number:</source>
        <translation>Numero di ripetizioni:</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinita</translation>
    </message>
    <message>
        <source>Chained event:</source>
        <translation>Evento concatenato:</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Sequence start</source>
        <translation>Avvio sequenza</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Evento interno</translation>
    </message>
    <message>
        <source>Fade down time after break:</source>
        <translation>Discesa dopo interruzione:</translation>
    </message>
    <message>
        <source>Do not use</source>
        <translation>Non usare</translation>
    </message>
    <message>
        <source>Current scene description:</source>
        <translation>Descrizione scena corrente:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Spunta</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Scegli tutti o...</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Scegli ogni</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>from </source>
        <translation>da </translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Esegui!</translation>
    </message>
    <message>
        <source>Scene No.:</source>
        <translation>Scena n.:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Salita:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinita</translation>
    </message>
    <message>
        <source>Unused scenes pool starts from</source>
        <translation>Scene libere a partire da</translation>
    </message>
    <message>
        <source>Reverse steps&apos; order</source>
        <translation>Inverti ordine dei passi</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configurazione corrente</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copia dall&apos;intervallo:</translation>
    </message>
    <message>
        <source>Do not copy scenes</source>
        <translation>Non copiare le scene</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Altra configurazione</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>Extra entries into existing programs:</source>
        <translation>Ingressi extra nei programmi esistenti:</translation>
    </message>
    <message>
        <source>Start Program</source>
        <translation>Programma iniziale</translation>
    </message>
    <message>
        <source>From step</source>
        <translation>Dal passo</translation>
    </message>
    <message>
        <source>As program</source>
        <translation>Come programma</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>Ritardo già in uso!</translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence!
Corrected!</source>
        <translation>Il ritardo n. %1 è bloccato da una sequenza!
Corretto!</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Program too short</source>
        <translation>Programma troppo corto</translation>
    </message>
    <message>
        <source>Invalid step</source>
        <translation>Passo non valido</translation>
    </message>
    <message>
        <source>Program exists!</source>
        <translation>Il programma esiste!</translation>
    </message>
    <message>
        <source>Do you want to overwrite program No. %1?</source>
        <translation>Vuoi sovrascrivere il programma n. %1?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Sì!</translation>
    </message>
    <message>
        <source>Extra Entries</source>
        <translation>Ingressi extra</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>The programs did not all fit into the controller&apos;s memory when they were last stored,
so their earlier state cannot be restored. The programs stay as they are.</source>
        <translation>All&apos;ultimo salvataggio i programmi non entravano tutti nella memoria del controller,
quindi il loro stato precedente non può essere ripristinato. I programmi restano come sono.</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Azione inutile!</translation>
    </message>
    <message>
        <source>Choose another source!</source>
        <translation>Scegli un&apos;altra sorgente!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Azione non realizzabile!</translation>
    </message>
    <message>
        <source>Program number limit exceeded!</source>
        <translation>Superato il numero massimo di programmi!</translation>
    </message>
    <message>
        <source>You are warned!</source>
        <translation>Sei avvisato!</translation>
    </message>
    <message>
        <source>Ranges are overlapping!
Do you really want to copy?</source>
        <translation>Gli intervalli si sovrappongono!
Vuoi davvero copiare?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Scegli un file di progetto per il controller Zr733</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>File progetto/config Orvanta 733 (*.zrg;*.cfg;*.cfg733);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programma: %1</translation>
    </message>
</context>
<context>
    <name>as_conf_widget</name>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Enable active scenes</source>
        <translation>Abilita scene attive</translation>
    </message>
    <message>
        <source>Starting from scene</source>
        <translation>A partire dalla scena</translation>
    </message>
    <message>
        <source>Starting int. event no.</source>
        <translation>Da evento int. n.</translation>
    </message>
    <message>
        <source>Control channel no.</source>
        <translation>Canale di controllo n.</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Salita:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Discesa:</translation>
    </message>
    <message>
        <source>Sector ranges</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Channel from</source>
        <translation>Dal canale</translation>
    </message>
    <message>
        <source>Channel to</source>
        <translation>Al canale</translation>
    </message>
    <message>
        <source>Generate groups for visual project</source>
        <translation>Crea gruppi per il progetto visivo</translation>
    </message>
    <message>
        <source>Compose compound scenes</source>
        <translation>Componi le scene composte</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>No enough memory!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>Cannot create necessary associations!</source>
        <translation>Impossibile creare i collegamenti necessari!</translation>
    </message>
    <message>
        <source>Non separated ranges!</source>
        <translation>Intervalli non separati!</translation>
    </message>
    <message>
        <source>Some ranges has shared channels.
You have to separate them!
Nothing is saved!</source>
        <translation>Alcuni intervalli condividono canali.
Devi separarli!
Niente è stato salvato!</translation>
    </message>
    <message>
        <source>Invalid ranges!</source>
        <translation>Intervalli non validi!</translation>
    </message>
    <message>
        <source>Sector %1 reaches beyond channel 512.
Nothing is saved!</source>
        <translation>Il settore %1 va oltre il canale 512.
Niente è stato salvato!</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Scene attive</translation>
    </message>
    <message>
        <source>The first scene, the first internal event and the control channel must be set.
Nothing is saved!</source>
        <translation>Bisogna impostare la prima scena, il primo evento interno e il canale di controllo.
Niente è stato salvato!</translation>
    </message>
    <message>
        <source>Range_%1</source>
        <translation>Range_%1</translation>
    </message>
    <message>
        <source>Motion detected in sector %1</source>
        <translation>Movimento rilevato nel settore %1</translation>
    </message>
    <message>
        <source>Immobility in sector %1</source>
        <translation>Immobilità nel settore %1</translation>
    </message>
    <message>
        <source>Active scenes control value changed to range %1</source>
        <translation>Controllo scene attive passato all&apos;intervallo %1</translation>
    </message>
    <message>
        <source>scenes %1</source>
        <translation>scene %1</translation>
    </message>
    <message>
        <source>events of inputs %1</source>
        <translation>eventi degli ingressi %1</translation>
    </message>
    <message>
        <source>internal events %1</source>
        <translation>eventi interni %1</translation>
    </message>
    <message>
        <source>Apply replaces what you put into:
%1
Replace it?</source>
        <translation>Applica sostituisce quanto inserito in:
%1
Sostituire?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Fade times not set!</source>
        <translation>Tempi di salita e discesa non impostati!</translation>
    </message>
    <message>
        <source>Give the fade up and fade down times of the active scenes.
Nothing is saved!</source>
        <translation>Indica i tempi di salita e discesa delle scene attive.
Niente è stato salvato!</translation>
    </message>
    <message>
        <source>Active scenes applied:
scenes %1-%2, internal events %3-%4.</source>
        <translation>Scene attive applicate:
scene %1-%2, eventi interni %3-%4.</translation>
    </message>
</context>
<context>
    <name>as_edit_widget</name>
    <message>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>In motion</source>
        <translation>Dinamico</translation>
    </message>
    <message>
        <source>Go to visual design mode</source>
        <translation>Passa al modo progettazione</translation>
    </message>
</context>
<context>
    <name>ascene_groups_widget</name>
    <message>
        <source>Select group:</source>
        <translation>Seleziona gruppo:</translation>
    </message>
    <message>
        <source>Group %1 members:</source>
        <translation>Membri del gruppo %1:</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>Gruppo n.</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Add selected scene</source>
        <translation>Aggiungi scena scelta</translation>
    </message>
    <message>
        <source>Remove selected member</source>
        <translation>Rimuovi membro scelto</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation>Niente da fare!</translation>
    </message>
    <message>
        <source>Scene %1 already coupled with group %2!</source>
        <translation>La scena %1 è già accoppiata al gruppo %2!</translation>
    </message>
    <message>
        <source>Scene %1 is coupled with group %2!</source>
        <translation>La scena %1 è accoppiata al gruppo %2!</translation>
    </message>
    <message>
        <source>
Do you really move it to group %1?</source>
        <translation>
Vuoi davvero spostarla nel gruppo %1?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Sì!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Azione non realizzabile!</translation>
    </message>
    <message>
        <source>To many coupled scenes!</source>
        <translation>Troppe scene accoppiate!</translation>
    </message>
</context>
<context>
    <name>ascene_settings_widget</name>
    <message>
        <source>Coupled Scenes</source>
        <translation>Scene accoppiate</translation>
    </message>
    <message>
        <source>Transparently from DMX input</source>
        <translation>Trasparente dall&apos;ingresso DMX</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Nascondi il monitor</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Use of existing values</source>
        <translation>Valori esistenti</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Save as item</source>
        <translation>Salva come n.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Mixed (bigger win)</source>
        <translation>Misto (vince il maggiore)</translation>
    </message>
    <message>
        <source>Mixed linear</source>
        <translation>Misto lineare</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Invert + overwrite</source>
        <translation>Inverti + sovrascrivi</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>Scene: %1</source>
        <translation>Scena: %1</translation>
    </message>
    <message>
        <source>Clear channels</source>
        <translation>Azzera i canali</translation>
    </message>
    <message>
        <source>Import / Export Scenes</source>
        <translation>Importa / esporta scene</translation>
    </message>
    <message>
        <source>Relocate scenes:</source>
        <translation>Sposta scene di:</translation>
    </message>
    <message>
        <source>Choose different source scene!</source>
        <translation>Scegli un&apos;altra scena sorgente!</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>File progetto/config Orvanta 733 (*.zrg;*.cfg;*.cfg733);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose DMX value sheet</source>
        <translation>Scegli il foglio valori DMX</translation>
    </message>
    <message>
        <source>Choose file to save scenes</source>
        <translation>Scegli il file in cui salvare le scene</translation>
    </message>
    <message>
        <source>Export scenes:</source>
        <translation>Esporta scene:</translation>
    </message>
    <message>
        <source>Required number of scenes exceeds Excel limits!
Continue anyway?</source>
        <translation>Il numero di scene richiesto supera i limiti di Excel!
Continuare comunque?</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) exported!</source>
        <translation>
            <numerusform>%n scena esportata!</numerusform>
            <numerusform>%n scene esportate!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Importa scene:</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) imported!</source>
        <translation>
            <numerusform>%n scena importata!</numerusform>
            <numerusform>%n scene importate!</numerusform>
        </translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Errore del controller</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Azione non riuscita!</translation>
    </message>
    <message>
        <source>Improper firmware!</source>
        <translation>Firmware non adatto!</translation>
    </message>
    <message>
        <source>To use the temporary transparency feature
firmware version 3.01.000 or higher is required.
Please upgrade!
Or set transparency manually for programming time.</source>
        <translation>La trasparenza temporanea richiede
il firmware 3.01.000 o successivo.
Aggiorna il firmware!
Oppure imposta la trasparenza a mano durante la programmazione.</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>Valori DMX in uscita</translation>
    </message>
    <message>
        <source>Data was not saved!</source>
        <translation>I dati non sono stati salvati!</translation>
    </message>
    <message>
        <source>Bad choise!</source>
        <translation>Scelta sbagliata!</translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Canali singoli</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Canali raggruppati</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Salita:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Discesa:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinita</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Spunta</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Scegli tutti o...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>da </translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Scegli ogni</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Esegui!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>impostazione valori</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>con il cursore</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>la copia</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>con riassegnazione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configurazione corrente</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copia dall&apos;intervallo:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Altra configurazione</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Azione inutile!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Scegli un file di progetto per il controller Zr733</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Regola violata!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>I tempi non possono essere tutti 0!
La durata verrà corretta.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>Fogli DMX YVO (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>Intervallo non valido!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Sì!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>Impossibile aprire il file %1 in scrittura!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>Scrittura del file %1 non riuscita!
Il file è rimasto invariato.</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>aseq_conf_widget</name>
    <message>
        <source>Step No.</source>
        <translation>Passo n.</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Tempo di ritardo</translation>
    </message>
    <message>
        <source>Global Time</source>
        <translation>Tempo globale</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) </source>
        <translation>
            <numerusform>%n giorno </numerusform>
            <numerusform>%n giorni </numerusform>
        </translation>
    </message>
    <message>
        <source>finish</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Azione non riuscita!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>Troppi ritardi definiti!</translation>
    </message>
</context>
<context>
    <name>aseq_settings_widget</name>
    <message>
        <source>Sequences</source>
        <translation>Sequenze</translation>
    </message>
    <message>
        <source>Sequence No. %1</source>
        <translation>Sequenza n. %1</translation>
    </message>
    <message>
        <source>Number of steps in sequence:</source>
        <translation>Numero di passi nella sequenza:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Finish
prev. step</source>
        <translation>Termina
passo prec.</translation>
    </message>
    <message>
        <source>Seq. description:</source>
        <translation>Descrizione seq.:</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
</context>
<context>
    <name>asettings_clock_widget</name>
    <message>
        <source>Use system date and time</source>
        <translation>Data e ora di sistema</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Abilita ora legale</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Estiva</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Adjustment:</source>
        <translation>Correzione:</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Interfaccia USB</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>Overdue firmware version!</source>
        <translation>Versione firmware superata!</translation>
    </message>
    <message>
        <source>Required core &quot;G&quot; or newer!</source>
        <translation>Richiesto core &quot;G&quot; o successivo!</translation>
    </message>
    <message>
        <source>Clock calibration setting
error!</source>
        <translation>Errore di calibrazione
dell&apos;orologio!</translation>
    </message>
    <message>
        <source>Date and time setting
error!</source>
        <translation>Errore di impostazione
di data e ora!</translation>
    </message>
    <message>
        <source>Date and time setting
successful!</source>
        <translation>Data e ora
impostate!</translation>
    </message>
    <message>
        <source>Clock calibration setting
successful!</source>
        <translation>Calibrazione dell&apos;orologio
riuscita!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>asettings_descs_widget</name>
    <message>
        <source>States</source>
        <translation>Stati</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Pannelli</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>RCU inputs</source>
        <translation>Tasti telecomando</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maschere</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Delays ( Events: delay end )</source>
        <translation>Ritardi ( Eventi: fine ritardo )</translation>
    </message>
    <message>
        <source>Sequences ( Events: sequence start )</source>
        <translation>Sequenze ( Eventi: avvio sequenza )</translation>
    </message>
    <message>
        <source>Events: DMX input</source>
        <translation>Eventi: ingresso DMX</translation>
    </message>
    <message>
        <source>Events: DMX output</source>
        <translation>Eventi: uscita DMX</translation>
    </message>
    <message>
        <source>Events: internal</source>
        <translation>Eventi: interni</translation>
    </message>
    <message>
        <source>Events: input state changed</source>
        <translation>Eventi: cambio stato ingresso</translation>
    </message>
    <message>
        <source>Events: RCU keys events</source>
        <translation>Eventi: tasti telecomando</translation>
    </message>
    <message>
        <source>Choose description category: </source>
        <translation>Categoria di descrizione: </translation>
    </message>
    <message>
        <source>State </source>
        <translation>Stato </translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Pannello %1</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ingresso %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Tasto %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Maschera %1</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programma %1</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Ritardo %1</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Sequenza %1</translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation>Canale %1: %2</translation>
    </message>
    <message>
        <source>Internal event %1</source>
        <translation>Evento interno %1</translation>
    </message>
    <message>
        <source>Input %1: %2</source>
        <translation>Ingresso %1: %2</translation>
    </message>
    <message>
        <source>Btn %1: %2</source>
        <translation>Tasto %1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>premuto</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>ripetuto</translation>
    </message>
    <message>
        <source>released</source>
        <translation>rilasciato</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_in_widget</name>
    <message>
        <source>Limit input DMX channels to:</source>
        <translation>Limita i canali DMX in ingresso a:</translation>
    </message>
    <message>
        <source>Checked channels can set scenes&apos; and masks&apos; phases</source>
        <translation>I canali spuntati possono impostare le fasi di scene e maschere</translation>
    </message>
    <message>
        <source>Choose all</source>
        <translation>Scegli tutti</translation>
    </message>
    <message>
        <source>or choose every</source>
        <translation>o scegli ogni</translation>
    </message>
    <message>
        <source>In range from</source>
        <translation>Nell&apos;intervallo da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Spunta</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Esegui!</translation>
    </message>
    <message>
        <source>Active Scenes control channel</source>
        <translation>Canale di controllo scene attive</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>column title</comment>
        <translation>Canale DMX</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <comment>column title</comment>
        <translation>Impostazioni canale</translation>
    </message>
    <message>
        <source>DMX Channel: %1</source>
        <translation>Canale DMX: %1</translation>
    </message>
    <message>
        <source>DMX Ch. %1</source>
        <translation>Can. DMX %1</translation>
    </message>
</context>
<context>
    <name>asettings_inputs_widget</name>
    <message>
        <source>Unused</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Contatto NA</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Contatto NC</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>column name</comment>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Input Type</source>
        <comment>column name</comment>
        <translation>Tipo di ingresso</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Ingresso %1</translation>
    </message>
</context>
<context>
    <name>asettings_ired_tab</name>
    <message>
        <source>Orvanta RCU Settings (*.rcu)</source>
        <translation>Impostazioni telecomando Orvanta (*.rcu)</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>column name</comment>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>column name</comment>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Leggi da file</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Read from controller</source>
        <translation>Leggi dal controller</translation>
    </message>
    <message>
        <source>Send to controller</source>
        <translation>Invia al controller</translation>
    </message>
    <message>
        <source>Clear settings</source>
        <translation>Cancella impostazioni</translation>
    </message>
    <message>
        <source>Current system address:</source>
        <translation>Indirizzo di sistema attuale:</translation>
    </message>
    <message>
        <source>System Address</source>
        <translation>Indirizzo di sistema</translation>
    </message>
    <message>
        <source>Do not use RCU</source>
        <translation>Senza telecomando</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forzato</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Get from RCU</source>
        <translation>Leggi dal telecomando</translation>
    </message>
    <message>
        <source>Selected Button</source>
        <translation>Tasto scelto</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>Forced code</source>
        <translation>Codice forzato</translation>
    </message>
    <message>
        <source>Get code from RCU</source>
        <translation>Codice dal telecomando</translation>
    </message>
    <message>
        <source>Button description</source>
        <translation>Descrizione tasto</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Btn %1</source>
        <translation>Tasto %1</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>indeterminato</translation>
    </message>
    <message>
        <source>Choose a RCU settings file for ZR733 controller</source>
        <translation>Scegli un file di impostazioni telecomando per il controller ZR733</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in scrittura!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>Impossibile aprire il file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Undetermined RCU address value!</source>
        <translation>Indirizzo del telecomando indeterminato!</translation>
    </message>
    <message>
        <source>Invalid system address value!</source>
        <translation>Indirizzo di sistema non valido!</translation>
    </message>
    <message>
        <source>Undetermined key codes table!</source>
        <translation>Tabella dei codici tasti indeterminata!</translation>
    </message>
    <message>
        <source>Invalid key number!</source>
        <translation>Numero di tasto non valido!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>Codice tasto non valido!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Telecomando:</translation>
    </message>
    <message>
        <source>Key codes and system address
read from the controller (%1).</source>
        <translation>Codici tasti e indirizzo di sistema
letti dal controller (%1).</translation>
    </message>
    <message>
        <source>Key codes and system address
sent to the controller (%1) and saved there.</source>
        <translation>Codici tasti e indirizzo di sistema
inviati al controller (%1) e salvati.</translation>
    </message>
    <message>
        <source>The system address, the 64 key codes and the
button descriptions will be cleared. Clear them?</source>
        <translation>L&apos;indirizzo di sistema, i 64 codici tasti e le
descrizioni dei tasti saranno cancellati. Cancellarli?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Errore nei dati!</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Ignora tutto</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>File non valido!</translation>
    </message>
    <message>
        <source>This file is not a valid RCU settings file:
&quot;%1&quot;!</source>
        <translation>Questo file non è un file di impostazioni telecomando valido:
&quot;%1&quot;!</translation>
    </message>
    <message>
        <source>The controller takes key codes 0 to 63 only.
These buttons will be sent as not used:
%1
Send to the controller?</source>
        <translation>Il controller accetta solo codici tasto da 0 a 63.
Questi tasti saranno inviati come non usati:
%1
Inviare al controller?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>btn_lbl</name>
    <message>
        <source>Descr.</source>
        <translation>Descr.</translation>
    </message>
</context>
<context>
    <name>chnlRelocator</name>
    <message>
        <source>DMX channels relocation</source>
        <translation>Riassegnazione canali DMX</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>clearConf</name>
    <message>
        <source>Clear configuration</source>
        <translation>Cancella configurazione</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Sì!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Chained Events</source>
        <translation>Eventi concatenati</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descrizioni</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>DMX Inputs</source>
        <translation>Ingressi DMX</translation>
    </message>
    <message>
        <source>Clear settings:</source>
        <translation>Cancella:</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Eventi interni</translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation>Uscite DMX</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>State &amp;&amp; Daytime Limits</source>
        <translation>Limiti di stato &amp;&amp; giorno/notte</translation>
    </message>
    <message>
        <source>Delays &amp;&amp; Sequences</source>
        <translation>Ritardi &amp;&amp; sequenze</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maschere</translation>
    </message>
    <message>
        <source>Sun Related Events</source>
        <translation>Eventi solari</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Progetto visivo</translation>
    </message>
    <message>
        <source>Active Scenes</source>
        <translation>Scene attive</translation>
    </message>
</context>
<context>
    <name>ctrlChnls</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Proiettori: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ctrlEffects</name>
    <message>
        <source>Fixture %1</source>
        <translation>Proiettore %1</translation>
    </message>
    <message>
        <source>en</source>
        <translation>it</translation>
    </message>
    <message>
        <source>Channel %1:%2 : </source>
        <translation>Canale %1:%2 : </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Canale %1: </translation>
    </message>
    <message>
        <source>No light control channels!</source>
        <translation>Nessun canale di controllo luce!</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Proiettori: </translation>
    </message>
    <message>
        <source>Light control</source>
        <translation>Controllo luce</translation>
    </message>
</context>
<context>
    <name>ctrl_monitor</name>
    <message>
        <source>Show inputs&apos; states</source>
        <translation>Stato degli ingressi</translation>
    </message>
    <message>
        <source>Show input DMX values</source>
        <translation>Valori DMX in ingresso</translation>
    </message>
    <message>
        <source>Show output DMX values</source>
        <translation>Valori DMX in uscita</translation>
    </message>
    <message>
        <source>Show internal states</source>
        <translation>Stati interni</translation>
    </message>
    <message>
        <source>Refresh rate (ms)</source>
        <translation>Aggiorn. (ms)</translation>
    </message>
    <message>
        <source>Controller Monitoring</source>
        <translation>Monitoraggio controller</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Errore del controller</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>Improper version</source>
        <translation>Versione non adatta</translation>
    </message>
    <message>
        <source>This feature requests firmware version 3.00.0004 or higher!</source>
        <translation>Questa funzione richiede il firmware 3.00.0004 o successivo!</translation>
    </message>
    <message>
        <source>Inputs&apos; states</source>
        <translation>Stato degli ingressi</translation>
    </message>
    <message>
        <source>Input DMX values</source>
        <translation>Valori DMX in ingresso</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>Valori DMX in uscita</translation>
    </message>
    <message>
        <source>Internal states</source>
        <translation>Stati interni</translation>
    </message>
    <message>
        <source>Active states</source>
        <translation>Stati attivi</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Scene attive</translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation>Programmi attivi</translation>
    </message>
    <message>
        <source>Active masks</source>
        <translation>Maschere attive</translation>
    </message>
    <message>
        <source>Active delays</source>
        <translation>Ritardi attivi</translation>
    </message>
</context>
<context>
    <name>delayTimeEdit</name>
    <message>
        <source>Defined</source>
        <translation>Definito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>dgTimeRescale</name>
    <message>
        <source>Time scaling</source>
        <translation>Scala dei tempi</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Nessuna modifica</translation>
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
        <translation>Descrizioni</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Posizione attuale</translation>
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
        <translation>Rotazione</translation>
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
        <translation>Potenza ridotta a</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>Canali DMX</translation>
    </message>
    <message>
        <source>starting from </source>
        <translation>a partire da </translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Tabella di riassegnazione (vuota)</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Numero di canali</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>dlgGroups</name>
    <message>
        <source>Group management</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <source>Members:</source>
        <translation>Membri:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Aggiungi tutti</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Copia selezione</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Altri:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>dmxOutputSet</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Hysteresis level UP:</source>
        <translation>Soglia isteresi ALTA:</translation>
    </message>
    <message>
        <source>Hysteresis level DOWN:</source>
        <translation>Soglia isteresi BASSA:</translation>
    </message>
    <message>
        <source>DMX Channel Values</source>
        <translation>Valori canali DMX</translation>
    </message>
    <message>
        <source>Minimal value:</source>
        <translation>Valore minimo:</translation>
    </message>
    <message>
        <source>Maximal value:</source>
        <translation>Valore massimo:</translation>
    </message>
    <message>
        <source>Events Generation</source>
        <translation>Generazione eventi</translation>
    </message>
    <message>
        <source>From channel</source>
        <translation>Dal canale</translation>
    </message>
    <message>
        <source>To channel</source>
        <translation>Al canale</translation>
    </message>
    <message>
        <source>Number Of Channels</source>
        <translation>Numero di canali</translation>
    </message>
    <message>
        <source>Output Channels Limit </source>
        <translation>Limite canali in uscita </translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Non-linear</source>
        <translation>Non lineare</translation>
    </message>
    <message>
        <source>DMX Input Signal Transmission</source>
        <translation>Trasmissione segnale DMX in ingresso</translation>
    </message>
    <message>
        <source>Mark Between Frame Time</source>
        <translation>Tempo tra i frame (MBFT)</translation>
    </message>
    <message>
        <source> µs</source>
        <translation> µs</translation>
    </message>
    <message>
        <source>no delay</source>
        <translation>nessun ritardo</translation>
    </message>
    <message>
        <source>Set MBFT to</source>
        <translation>Imposta MBFT a</translation>
    </message>
</context>
<context>
    <name>dmxReloc_class</name>
    <message>
        <source>Fixture channel</source>
        <translation>Canale proiettore</translation>
    </message>
    <message>
        <source>DMX channel</source>
        <translation>Canale DMX</translation>
    </message>
    <message>
        <source>en</source>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>dmx_sheet_reader</name>
    <message>
        <source>The file is larger than %1 MB: it is no DMX sheet.</source>
        <translation>Il file supera %1 MB: non è un foglio DMX.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file holds nothing but its first line.</source>
        <translation>Il file contiene solo la prima riga.</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 MB: the file is no DMX sheet.</source>
        <translation>La riga %1 supera %2 MB: il file non è un foglio DMX.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 items; a sheet holds at most %3.</source>
        <translation>La riga %1 contiene %2 elementi; un foglio ne contiene al massimo %3.</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Impossibile aprire il file %1!</translation>
    </message>
    <message>
        <source>Invalid DMX sheet!</source>
        <translation>Foglio DMX non valido!</translation>
    </message>
    <message>
        <source>No valid scenes found!</source>
        <translation>Nessuna scena valida trovata!</translation>
    </message>
    <message>
        <source>No valid masks found!</source>
        <translation>Nessuna maschera valida trovata!</translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Importa scene:</translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Importa maschere:</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>elemento %1</translation>
    </message>
    <message>
        <source>items %1-%2</source>
        <translation>elementi %1-%2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canale %1</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>canali %1</translation>
    </message>
    <message>
        <source>rise times</source>
        <translation>tempi di salita</translation>
    </message>
    <message>
        <source>durations</source>
        <translation>durate</translation>
    </message>
    <message>
        <source>fall times</source>
        <translation>tempi di discesa</translation>
    </message>
    <message>
        <source>descriptions</source>
        <translation>descrizioni</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1: %2 missing</source>
        <translation>%1 – mancano: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more item(s)</source>
        <translation>
            <numerusform>e %n altro elemento</numerusform>
            <numerusform>e altri %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>The sheet does not hold these items whole:
%1

Import what it holds? The rest of these items stays as it is.</source>
        <translation>Il foglio non contiene interamente questi elementi:
%1

Importare quanto contiene? Il resto di questi elementi resta invariato.</translation>
    </message>
    <message>
        <source>Import what is there</source>
        <translation>Importa quanto c&apos;è</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The sheet gives no level, time or description for any item.</source>
        <translation>Il foglio non indica né livello, né tempo, né descrizione per alcun elemento.</translation>
    </message>
</context>
<context>
    <name>dmx_value_class</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>senza titolo...</translation>
    </message>
</context>
<context>
    <name>fixture_info</name>
    <message>
        <source>undefined!</source>
        <translation>non definito!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>it</translation>
    </message>
    <message>
        <source>No description!</source>
        <translation>Nessuna descrizione!</translation>
    </message>
    <message>
        <source>DMX channels from %1</source>
        <translation>Canali DMX da %1</translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> a %1</translation>
    </message>
    <message>
        <source>DMX channels: </source>
        <translation>Canali DMX: </translation>
    </message>
    <message>
        <source>Fixture No. %1</source>
        <translation>Proiettore n. %1</translation>
    </message>
    <message>
        <source>Position: %1 X %2</source>
        <translation>Posizione: %1 X %2</translation>
    </message>
    <message>
        <source>Provider: %1</source>
        <translation>Produttore: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modello: %1</translation>
    </message>
    <message>
        <source>Variant: %1</source>
        <translation>Variante: %1</translation>
    </message>
    <message>
        <source>Label: &quot;%1&quot;</source>
        <translation>Etichetta: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>gui_class</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Viste</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Aggiornamento</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Apri file</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Apri un file di configurazione</translation>
    </message>
    <message>
        <source>&amp;Save file</source>
        <translation>&amp;Salva file</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Salva il file di configurazione</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Clear current configuration</source>
        <translation>Cancella la configurazione corrente</translation>
    </message>
    <message>
        <source>Operations on files and exit</source>
        <translation>Operazioni sui file e uscita</translation>
    </message>
    <message>
        <source>Change language to: </source>
        <translation>Cambia lingua in: </translation>
    </message>
    <message>
        <source>Change application language</source>
        <translation>Cambia la lingua dell&apos;applicazione</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>Information about application</source>
        <translation>Informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Seq. start</source>
        <translation>Avvio seq.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Evento interno</translation>
    </message>
    <message>
        <source>DMX In</source>
        <translation>Ingr. DMX</translation>
    </message>
    <message>
        <source>DMX Out</source>
        <translation>Usc. DMX</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>R. C. Key</source>
        <translation>Tasto tel.</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Enable / Disable Delay Times</source>
        <translation>Abilita / disabilita i ritardi</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Scala dei tempi</translation>
    </message>
    <message>
        <source>Events Generator</source>
        <translation>Generatore di eventi</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Enable Sunrise / Sunset Events</source>
        <translation>Eventi alba / tramonto</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Dettagli progetto</translation>
    </message>
    <message>
        <source>External fixtures library</source>
        <translation>Libreria proiettori esterna</translation>
    </message>
    <message>
        <source>Old style project definition file</source>
        <translation>File di progetto vecchio formato</translation>
    </message>
    <message>
        <source>Choose an upgrade file for YVO ZR733 controller</source>
        <translation>Scegli un file di aggiornamento per il controller YVO ZR733</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Help</source>
        <translation>YVO Orvanta733 - Aiuto</translation>
    </message>
    <message>
        <source>Please call or send an email.</source>
        <translation>Telefona o invia un&apos;e-mail.</translation>
    </message>
    <message>
        <source>Software for ZR733 controller configuration.
Release:   </source>
        <translation>Software di configurazione del controller ZR733.
Versione:   </translation>
    </message>
    <message>
        <source>YVO Orvanta733 - About</source>
        <translation>YVO Orvanta733 - Informazioni</translation>
    </message>
    <message>
        <source>About Qt libraries: </source>
        <translation>Informazioni sulle librerie Qt: </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Interfaccia USB</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>Errore di controllo!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Cannot write new language!</source>
        <translation>Impossibile salvare la nuova lingua!</translation>
    </message>
    <message>
        <source>View &amp;Inputs</source>
        <translation>&amp;Ingressi</translation>
    </message>
    <message>
        <source>Show inputs&apos; state in another window</source>
        <translation>Mostra lo stato degli ingressi in un&apos;altra finestra</translation>
    </message>
    <message>
        <source>View &amp;States</source>
        <translation>&amp;Stati</translation>
    </message>
    <message>
        <source>Show internal states in another window</source>
        <translation>Mostra gli stati interni in un&apos;altra finestra</translation>
    </message>
    <message>
        <source>View &amp;DMX output</source>
        <translation>&amp;Uscita DMX</translation>
    </message>
    <message>
        <source>Show DMX output channels in another window</source>
        <translation>Mostra i canali DMX in uscita in un&apos;altra finestra</translation>
    </message>
    <message>
        <source>View DM&amp;X input</source>
        <translation>Ingresso &amp;DMX</translation>
    </message>
    <message>
        <source>Show DMX input channels in another window</source>
        <translation>Mostra i canali DMX in ingresso in un&apos;altra finestra</translation>
    </message>
    <message>
        <source>Design mode</source>
        <translation>Modo progettazione</translation>
    </message>
    <message>
        <source>Check or modify your visualisation project</source>
        <translation>Controlla o modifica il progetto di visualizzazione</translation>
    </message>
    <message>
        <source>Visualisation mode</source>
        <translation>Modo visualizzazione</translation>
    </message>
    <message>
        <source>Visualise your show on the screen</source>
        <translation>Visualizza lo show sullo schermo</translation>
    </message>
    <message>
        <source>Close aux. &amp;windows</source>
        <translation>&amp;Chiudi finestre aus.</translation>
    </message>
    <message>
        <source>Close all auxiliary windows</source>
        <translation>Chiudi tutte le finestre ausiliarie</translation>
    </message>
    <message>
        <source>C&amp;heck upgrades</source>
        <translation>&amp;Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Search for updates at YVO website</source>
        <translation>Cerca aggiornamenti sul sito YVO</translation>
    </message>
    <message>
        <source>&amp;Upgrade ZR733</source>
        <translation>&amp;Aggiorna ZR733</translation>
    </message>
    <message>
        <source>Send upgrade to ZR733 controller</source>
        <translation>Invia l&apos;aggiornamento al controller ZR733</translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation>&amp;Verifica firmware</translation>
    </message>
    <message>
        <source>Verify firmware</source>
        <translation>Verifica firmware</translation>
    </message>
    <message>
        <source>How to get help</source>
        <translation>Come ottenere aiuto</translation>
    </message>
    <message>
        <source>Auxiliary windows control</source>
        <translation>Gestione finestre ausiliarie</translation>
    </message>
    <message>
        <source>Firmware version management</source>
        <translation>Gestione versioni firmware</translation>
    </message>
    <message>
        <source>Short informations about application</source>
        <translation>Informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>Recalculate
project
times</source>
        <translation>Ricalcola
i tempi
del progetto</translation>
    </message>
    <message>
        <source>Enable communication
with external panels</source>
        <translation>Comunicazione con
i pannelli esterni</translation>
    </message>
    <message>
        <source>Start-up Time</source>
        <translation>Ora di avvio</translation>
    </message>
    <message>
        <source>Shut-down Time</source>
        <translation>Ora di spegnimento</translation>
    </message>
    <message>
        <source>Location latitude:</source>
        <translation>Latitudine del luogo:</translation>
    </message>
    <message>
        <source>Location longitude:</source>
        <translation>Longitudine del luogo:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Leggi da file</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Choose event:</source>
        <translation>Scegli evento:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Choose a file containing sunrise and sunset times</source>
        <translation>Scegli un file con gli orari di alba e tramonto</translation>
    </message>
    <message>
        <source>CSV sheets (*.csv)</source>
        <translation>Fogli CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Impossibile aprire il file %1!</translation>
    </message>
    <message>
        <source>Cannot read times!</source>
        <translation>Impossibile leggere gli orari!</translation>
    </message>
    <message>
        <source>Choose a file to save sunrise and sunset times</source>
        <translation>Scegli il file in cui salvare gli orari di alba e tramonto</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in scrittura!</translation>
    </message>
    <message>
        <source>Cannot save times!</source>
        <translation>Impossibile salvare gli orari!</translation>
    </message>
    <message>
        <source>YVO</source>
        <translation>YVO</translation>
    </message>
    <message>
        <source>Telephone, fax and e-mail of the maker are given
in the documentation of your ZR733 controller.</source>
        <translation>Telefono, fax ed e-mail del produttore si trovano
nella documentazione del controller ZR733.</translation>
    </message>
    <message>
        <source>The maker&apos;s full name, postal address, telephone, fax,
tax number and e-mail are given in the documentation
of your ZR733 controller.</source>
        <translation>Ragione sociale, indirizzo postale, telefono, fax,
partita IVA ed e-mail del produttore si trovano nella
documentazione del controller ZR733.</translation>
    </message>
    <message>
        <source>Background image:</source>
        <translation>Immagine di sfondo:</translation>
    </message>
    <message>
        <source>darkened</source>
        <translation>scurita</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Sketch image:</source>
        <translation>Immagine schizzo:</translation>
    </message>
    <message>
        <source>brightened</source>
        <translation>schiarita</translation>
    </message>
    <message>
        <source>Project area:</source>
        <translation>Area:</translation>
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
        <translation>Aggiorna definizioni proiettori</translation>
    </message>
    <message>
        <source>Number of fixtures:</source>
        <translation>Numero di proiettori:</translation>
    </message>
    <message>
        <source>Number of groups:</source>
        <translation>Numero di gruppi:</translation>
    </message>
    <message>
        <source>Project status:</source>
        <translation>Stato progetto:</translation>
    </message>
    <message>
        <source>invalid!</source>
        <translation>non valido!</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Nascondi il monitor</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non letto</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valido</translation>
    </message>
    <message>
        <source>sketch</source>
        <translation>schizzo</translation>
    </message>
    <message>
        <source>background</source>
        <translation>sfondo</translation>
    </message>
    <message>
        <source>Choose a %1 image for ZR733 visualisation project</source>
        <translation>Scegli un&apos;immagine (%1) per il progetto di visualizzazione ZR733</translation>
    </message>
    <message>
        <source>Image files (*.bmp; *.jpg; *.png)</source>
        <translation>File immagine (*.bmp; *.jpg; *.png)</translation>
    </message>
    <message>
        <source>No active library information!</source>
        <translation>Nessuna libreria attiva!</translation>
    </message>
    <message>
        <source>Name field empty!</source>
        <translation>Il campo nome è vuoto!</translation>
    </message>
    <message>
        <source>Choose a library file!</source>
        <translation>Scegli un file di libreria!</translation>
    </message>
    <message>
        <source>read</source>
        <translation>letto</translation>
    </message>
    <message>
        <source>Choose a library file for ZR733 visualisation project</source>
        <translation>Scegli un file di libreria per il progetto di visualizzazione ZR733</translation>
    </message>
    <message>
        <source>Light Fixtures Libraries (*.fxl)</source>
        <translation>Librerie di proiettori (*.fxl)</translation>
    </message>
    <message>
        <source>Choose a project file!</source>
        <translation>Scegli un file di progetto!</translation>
    </message>
    <message>
        <source>Choose a definition file for ZR733 visualisation project</source>
        <translation>Scegli un file di definizione per il progetto di visualizzazione ZR733</translation>
    </message>
    <message>
        <source>Orvanta733 Visual Projects (*.zrp)</source>
        <translation>Progetti visivi Orvanta733 (*.zrp)</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Check upgrades</source>
        <translation>YVO Orvanta733 - Aggiornamenti</translation>
    </message>
    <message>
        <source>The maker&apos;s update web page is not known to this release.
New firmware and program releases are named in the
documentation of your ZR733 controller.</source>
        <translation>Questa versione non conosce la pagina degli aggiornamenti del produttore.
Le nuove versioni del firmware e del programma sono indicate
nella documentazione del controller ZR733.</translation>
    </message>
    <message>
        <source>Event generated: %1</source>
        <translation>Evento generato: %1</translation>
    </message>
    <message>
        <source>Sunrise and sunset times
calculated for %1.</source>
        <translation>Orari di alba e tramonto
calcolati per il %1.</translation>
    </message>
    <message>
        <source>The configuration has been changed.
Do you want to save the changes?</source>
        <translation>La configurazione è stata modificata.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>inKey_class</name>
    <message>
        <source>%1: Off</source>
        <translation>%1: Off</translation>
    </message>
    <message>
        <source>Undef.</source>
        <translation>Indef.</translation>
    </message>
    <message>
        <source>%1: On</source>
        <translation>%1: On</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>senza titolo...</translation>
    </message>
</context>
<context>
    <name>internal_states_texts</name>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>senza titolo...</translation>
    </message>
</context>
<context>
    <name>lightEffect</name>
    <message>
        <source>Fixture No. %1 </source>
        <translation>Proiettore n. %1 </translation>
    </message>
    <message>
        <source>: undefined!</source>
        <translation>: non definito!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>modiFunc</name>
    <message>
        <source>Fixture channels setting</source>
        <translation>Impostazione canali proiettore</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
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
        <translation>Ferma monitoraggio</translation>
    </message>
</context>
<context>
    <name>program_copy</name>
    <message>
        <source>Some problems</source>
        <translation>Alcuni problemi</translation>
    </message>
    <message>
        <source>Supress warnings</source>
        <translation>Nascondi avvisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Source program %1 does not exist!</source>
        <translation>Il programma sorgente %1 non esiste!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Destination program %1 does exist!</source>
        <translation>Il programma di destinazione %1 esiste già!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Azione non realizzabile!</translation>
    </message>
    <message>
        <source>Scene number limit exceeded!</source>
        <translation>Superato il numero massimo di scene!</translation>
    </message>
</context>
<context>
    <name>program_list</name>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Program steps limit exceed!</source>
        <translation>Superato il numero massimo di passi!</translation>
    </message>
</context>
<context>
    <name>reconnectDialog</name>
    <message>
        <source>Device not connected!</source>
        <translation>Dispositivo non connesso!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Previously connected controller is no longer available!</source>
        <translation>Il controller connesso in precedenza non è più disponibile!</translation>
    </message>
    <message>
        <source>
Retry or choose another device to connect.</source>
        <translation>
Riprova o scegli un altro dispositivo.</translation>
    </message>
</context>
<context>
    <name>right_panel_widget</name>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Send config to ZR733</source>
        <translation>Invia config a ZR733</translation>
    </message>
    <message>
        <source>Read config from ZR733</source>
        <translation>Leggi config da ZR733</translation>
    </message>
    <message>
        <source>Save config to file</source>
        <translation>Salva config su file</translation>
    </message>
    <message>
        <source>Read config from file</source>
        <translation>Leggi config da file</translation>
    </message>
    <message>
        <source>Clear config</source>
        <translation>Cancella config</translation>
    </message>
    <message>
        <source>Connect with ZR733</source>
        <translation>Connetti ZR733</translation>
    </message>
    <message>
        <source>Disconnect ZR733</source>
        <translation>Disconnetti ZR733</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelato</translation>
    </message>
    <message>
        <source>Restart ZR733</source>
        <translation>Riavvia ZR733</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>ZR733 Controller</source>
        <translation>Controller ZR733</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>ZR733 working mode:</source>
        <translation>Modo di lavoro ZR733:</translation>
    </message>
    <message>
        <source>S/N ----</source>
        <translation>S/N ----</translation>
    </message>
    <message>
        <source>F/W ver. ----</source>
        <translation>Vers. F/W ----</translation>
    </message>
    <message>
        <source>Controller not frozen!</source>
        <translation>Controller non congelato!</translation>
    </message>
    <message>
        <source>Controller still frozen!</source>
        <translation>Controller ancora congelato!</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Configuration not sent!</source>
        <translation>Configurazione non inviata!</translation>
    </message>
    <message>
        <source>Configuration not read!</source>
        <translation>Configurazione non letta!</translation>
    </message>
    <message>
        <source>Orvanta project description (*.cfg733;*.zrg)</source>
        <translation>Progetto Orvanta (*.cfg733;*.zrg)</translation>
    </message>
    <message>
        <source>Orvanta 733 old-style config (*.cfg)</source>
        <translation>Config Orvanta 733 vecchio formato (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Scegli un file di progetto per il controller Zr733</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>File progetto/config Orvanta 733 (*.cfg733;*.zrg;*.cfg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>A ZR733 controller is attached, but this user may not open it.
Install the program&apos;s udev rule (see README) and plug the controller in again.</source>
        <translation>È collegato un controller ZR733, ma questo utente non può aprirlo.
Installa la regola udev del programma (vedi README) e ricollega il controller.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>scNoDlg</name>
    <message>
        <source>Choose scene or step</source>
        <translation>Scegli scena o passo</translation>
    </message>
    <message>
        <source>Choose scene number for visual design</source>
        <translation>Numero di scena per la progettazione</translation>
    </message>
    <message>
        <source>or program/step number</source>
        <translation>o programma/passo</translation>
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
        <translation>scena statica</translation>
    </message>
    <message>
        <source>Choose active scenes control range</source>
        <translation>Intervallo di controllo scene attive</translation>
    </message>
    <message>
        <source>Choose range and mode</source>
        <translation>Scegli intervallo e modo</translation>
    </message>
</context>
<context>
    <name>setStateClass</name>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>When set</source>
        <translation>Se attivo</translation>
    </message>
    <message>
        <source>When unset</source>
        <translation>Se inattivo</translation>
    </message>
</context>
<context>
    <name>showDesc_class</name>
    <message>
        <source>Item</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>timeRescaleDlg</name>
    <message>
        <source>%1x slower</source>
        <translation>%1x più lento</translation>
    </message>
    <message>
        <source>%1x faster</source>
        <translation>%1x più veloce</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Nessuna modifica</translation>
    </message>
    <message>
        <source>Time scaling</source>
        <translation>Scala dei tempi</translation>
    </message>
    <message>
        <source>Some limits were reached!</source>
        <translation>Alcuni limiti sono stati raggiunti!</translation>
    </message>
</context>
<context>
    <name>timerEventSet</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Giorno sett.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
</context>
<context>
    <name>v_project</name>
    <message>
        <source>Incomplete fixture(s) found!</source>
        <translation>Trovati proiettori incompleti!</translation>
    </message>
    <message>
        <source>All fixtures should be completely defined
before entering visualisation mode!</source>
        <translation>Tutti i proiettori devono essere definiti completamente
prima di passare al modo visualizzazione!</translation>
    </message>
    <message>
        <source>Incomplete data!</source>
        <translation>Dati incompleti!</translation>
    </message>
    <message>
        <source>Check item &quot;%1&quot;!</source>
        <translation>Controlla la voce &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Range boundary violation!</source>
        <translation>Limite di intervallo superato!</translation>
    </message>
    <message>
        <source>Fixture %1 violates range of group %2!</source>
        <translation>Il proiettore %1 esce dall&apos;intervallo del gruppo %2!</translation>
    </message>
    <message>
        <source>Range_</source>
        <translation>Range_</translation>
    </message>
    <message>
        <source>Removing groups by ranges</source>
        <translation>Rimozione gruppi per intervalli</translation>
    </message>
    <message>
        <source>Removed %1 groups generated by active scenes!</source>
        <translation>Rimossi %1 gruppi creati dalle scene attive!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>File non valido!</translation>
    </message>
    <message>
        <source>This file is not a valid library file:
&quot;%1&quot;!</source>
        <translation>Questo file non è una libreria valida:
&quot;%1&quot;!</translation>
    </message>
    <message>
        <source>New fixture definitiions</source>
        <translation>Nuove definizioni proiettori</translation>
    </message>
    <message>
        <source>All definition of fixtures in project
will be replaced from external library!</source>
        <translation>Tutte le definizioni dei proiettori del progetto
saranno sostituite dalla libreria esterna!</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Undefined fixture model</source>
        <translation>Modello di proiettore non definito</translation>
    </message>
    <message>
        <source>This library does not contain definition
for fixture %1!</source>
        <translation>Questa libreria non contiene la definizione
del proiettore %1!</translation>
    </message>
    <message>
        <source>New fixture definitions</source>
        <translation>Nuove definizioni proiettori</translation>
    </message>
    <message>
        <source>All definition succesfully replaced!</source>
        <translation>Tutte le definizioni sono state sostituite!</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>Impossibile aprire il file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>This file is not a valid project file:
&quot;%1&quot;!</source>
        <translation>Questo file non è un progetto valido:
&quot;%1&quot;!</translation>
    </message>
    <message>
        <source>This file holds more than one library:
&quot;%1&quot;!</source>
        <translation>Questo file contiene più di una libreria:
&quot;%1&quot;!</translation>
    </message>
    <message>
        <source>This library file holds an element &quot;%2&quot; that belongs to no library:
&quot;%1&quot;!</source>
        <translation>Questo file di libreria contiene un elemento &quot;%2&quot; che non appartiene a nessuna libreria:
&quot;%1&quot;!</translation>
    </message>
    <message>
        <source>This library file holds no fixture model:
&quot;%1&quot;!</source>
        <translation>Questo file di libreria non contiene alcun modello di proiettore:
&quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Item %2 is defined twice in this library file:
&quot;%1&quot;!</source>
        <translation>La voce %2 è definita due volte in questo file di libreria:
&quot;%1&quot;!</translation>
    </message>
</context>
<context>
    <name>xml_report</name>
    <message>
        <source>Errors occured!</source>
        <translation>Si sono verificati errori!</translation>
    </message>
    <message>
        <source>Errors parsing file
&quot;%1&quot; occured!
Refer to &quot;xml_report.log&quot;.</source>
        <translation>Errori nella lettura del file
&quot;%1&quot;!
Vedi &quot;xml_report.log&quot;.</translation>
    </message>
    <message>
        <source>File too large!</source>
        <translation>File troppo grande!</translation>
    </message>
    <message>
        <source>The file
&quot;%1&quot;
is larger than %2 MB, more than any such file can hold.
Nothing was read.</source>
        <translation>Il file
&quot;%1&quot;
supera %2 MB, più di quanto un file simile possa contenere.
Non è stato letto nulla.</translation>
    </message>
</context>
<context>
    <name>zr733_controller_class</name>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Actions limit exceed!
The actions that do not fit are kept, but cannot be stored.</source>
        <translation>Superato il numero massimo di azioni!
Le azioni in eccesso sono conservate, ma non possono essere memorizzate.</translation>
    </message>
    <message>
        <source>Old-style file format!</source>
        <translation>Formato di file vecchio!</translation>
    </message>
    <message>
        <source>You have choosen old-style configuration file format!
Some informations will not be saved into file, and may get lost!
Continue anyway?</source>
        <translation>Hai scelto il vecchio formato del file di configurazione!
Alcune informazioni non saranno salvate nel file e potrebbero andare perse!
Continuare comunque?</translation>
    </message>
    <message>
        <source>Data write to file </source>
        <translation>Scrittura dati nel file </translation>
    </message>
    <message>
        <source>successful!</source>
        <translation>riuscita!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>non riuscita!</translation>
    </message>
    <message>
        <source>Older version!</source>
        <translation>Versione precedente!</translation>
    </message>
    <message>
        <source>The file contains previous version of configuration!
To convert it into current format try get
a converting program from YVO website!</source>
        <translation>Il file contiene una versione precedente della configurazione!
Per convertirla nel formato attuale procurati
un programma di conversione dal sito YVO!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>File non valido!</translation>
    </message>
    <message>
        <source>This file is not a valid project description file:
&quot;%1&quot;</source>
        <translation>Questo file non è un file di progetto valido:
&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Data read from file
    successful!</source>
        <translation>Lettura dati dal file
    riuscita!</translation>
    </message>
    <message>
        <source>Too many actions!
Only the first 8190 actions fit into the configuration.</source>
        <translation>Troppe azioni!
Solo le prime 8190 azioni entrano nella configurazione.</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

File corrupted.</source>
        <translation>Lettura dati dal file
       non riuscita!

File danneggiato.</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Not enough memory! Quitting!</source>
        <translation>Memoria insufficiente! Chiusura!</translation>
    </message>
    <message>
        <source>Configuration error:</source>
        <translation>Errore di configurazione:</translation>
    </message>
    <message>
        <source>Coupling tables are not coherent!<byte value="xd"/>
The first one was taken.</source>
        <translation>Le tabelle di accoppiamento non sono coerenti!<byte value="xd"/>
È stata presa la prima.</translation>
    </message>
    <message>
        <source>The programs hold more steps than can be stored.
No time was rescaled.</source>
        <translation>I programmi contengono più passi di quanti se ne possano memorizzare.
Nessun tempo è stato riscalato.</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Salta questo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Salta tutti</translation>
    </message>
    <message>
        <source>Incomplete file!</source>
        <translation>File incompleto!</translation>
    </message>
    <message>
        <source>Not all days of year are properly described!
	Continue anyway?</source>
        <translation>Non tutti i giorni dell&apos;anno sono descritti correttamente!
	Continuare comunque?</translation>
    </message>
    <message>
        <source>S/N </source>
        <translation>S/N </translation>
    </message>
    <message>
        <source>F/W ver. </source>
        <translation>Vers. F/W </translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation>Lettura della configurazione...</translation>
    </message>
    <message>
        <source>Configuration reading
successful!</source>
        <translation>Lettura configurazione
riuscita!</translation>
    </message>
    <message>
        <source>Configuration reading
 failed!</source>
        <translation>Lettura configurazione
 non riuscita!</translation>
    </message>
    <message>
        <source>Config and data writing
     failed!</source>
        <translation>Scrittura config e dati
     non riuscita!</translation>
    </message>
    <message>
        <source>Sending configuration and data...</source>
        <translation>Invio configurazione e dati...</translation>
    </message>
    <message>
        <source>Config and data writing
     successful!</source>
        <translation>Scrittura config e dati
     riuscita!</translation>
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
        <translation>Interfaccia USB</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>Protocol error!</source>
        <translation>Errore di protocollo!</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Writing error!</source>
        <translation>Errore di scrittura!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>Upgrade successful!</source>
        <translation>Aggiornamento riuscito!</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>Errore di controllo!</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Verifica firmware</translation>
    </message>
    <message>
        <source>Verification successful!</source>
        <translation>Verifica riuscita!</translation>
    </message>
    <message>
        <source>Verification failed!</source>
        <translation>Verifica non riuscita!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; states!</source>
        <translation>Impossibile leggere lo stato degli ingressi!</translation>
    </message>
    <message>
        <source>Cannot establish monitoring!</source>
        <translation>Impossibile avviare il monitoraggio!</translation>
    </message>
    <message>
        <source>Cannot initiate reading!</source>
        <translation>Impossibile avviare la lettura!</translation>
    </message>
    <message>
        <source>Reading error!</source>
        <translation>Errore di lettura!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; configuration!</source>
        <translation>Impossibile leggere la configurazione degli ingressi!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Telecomando:</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>Operazione non riuscita!</translation>
    </message>
    <message>
        <source>Time exceeded!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>Invalid R. C. address!</source>
        <translation>Indirizzo telecomando non valido!</translation>
    </message>
    <message>
        <source>Please select button!</source>
        <translation>Seleziona un tasto!</translation>
    </message>
    <message>
        <source>Divergent key!</source>
        <translation>Tasto divergente!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>Codice tasto non valido!</translation>
    </message>
    <message>
        <source>RCU key code reading failed!</source>
        <translation>Lettura codice tasto non riuscita!</translation>
    </message>
    <message>
        <source>Invalid key code [%1]!</source>
        <translation>Codice tasto non valido [%1]!</translation>
    </message>
    <message>
        <source>Ambiguous R. C. address!</source>
        <translation>Indirizzo telecomando ambiguo!</translation>
    </message>
    <message>
        <source>RCU key code writing failed!</source>
        <translation>Scrittura codice tasto non riuscita!</translation>
    </message>
    <message>
        <source>RCU address writing failed!</source>
        <translation>Scrittura indirizzo telecomando non riuscita!</translation>
    </message>
    <message>
        <source>RCU data saving failed!</source>
        <translation>Salvataggio dati telecomando non riuscito!</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>File non trovato: </translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>File reading error: </source>
        <translation>Errore di lettura del file: </translation>
    </message>
    <message>
        <source>File </source>
        <translation>Il file </translation>
    </message>
    <message>
        <source>
is not a proper upgrade file!</source>
        <translation>
non è un file di aggiornamento valido!</translation>
    </message>
    <message>
        <source>The upgrade file is empty!</source>
        <translation>Il file di aggiornamento è vuoto!</translation>
    </message>
    <message>
        <source>Allocation error: </source>
        <translation>Errore di allocazione: </translation>
    </message>
    <message>
        <source>CRC error in block %1</source>
        <translation>Errore CRC nel blocco %1</translation>
    </message>
    <message>
        <source>Current version reading error!</source>
        <translation>Errore di lettura della versione attuale!</translation>
    </message>
    <message>
        <source>This relaese of firmware is already installed!</source>
        <translation>Questa versione del firmware è già installata!</translation>
    </message>
    <message>
        <source>Do you really want to install older firmware release?</source>
        <translation>Vuoi davvero installare una versione precedente del firmware?</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Sì!</translation>
    </message>
    <message>
        <source>Incorrect structure of block %1</source>
        <translation>Struttura errata del blocco %1</translation>
    </message>
    <message>
        <source>Verification error: block %1
address 0x%2</source>
        <translation>Errore di verifica: blocco %1
indirizzo 0x%2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Day %1: the time &quot;%2&quot; cannot be read.
Not all days of year are properly described!
	Continue anyway?</source>
        <translation>Giorno %1: l&apos;orario &quot;%2&quot; non può essere letto.
Non tutti i giorni dell&apos;anno sono descritti correttamente!
	Continuare comunque?</translation>
    </message>
    <message>
        <source>en</source>
        <translation>it</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Questa è una cartella, non un file</translation>
    </message>
    <message>
        <source>No permission to read the file</source>
        <translation>Nessun permesso di lettura del file</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

%1:
&quot;%2&quot;</source>
        <translation>Lettura dati dal file
       non riuscita!

%1:
&quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>zrVGraph_class</name>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Invalid image file &quot;%1&quot;!</source>
        <translation>File immagine non valido &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: design mode</source>
        <translation>Visualizzazione Orvanta733: modo progettazione</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures on (offline)</source>
        <translation>Visualizzazione Orvanta733: tutti i proiettori accesi (offline)</translation>
    </message>
    <message>
        <source>Light presentation</source>
        <translation>Presentazione luci</translation>
    </message>
    <message>
        <source>All fixt. on</source>
        <translation>Tutti accesi</translation>
    </message>
    <message>
        <source>Show channels offline</source>
        <translation>Canali offline</translation>
    </message>
    <message>
        <source>Show channels live</source>
        <translation>Canali live</translation>
    </message>
    <message>
        <source>Live design</source>
        <translation>Progettazione live</translation>
    </message>
    <message>
        <source>Active scenes (compound)</source>
        <translation>Scene attive (composte)</translation>
    </message>
    <message>
        <source>All fixt. off</source>
        <translation>Tutti spenti</translation>
    </message>
    <message>
        <source>Choose scene no. (1)</source>
        <translation>Scegli scena n. (1)</translation>
    </message>
    <message>
        <source>Group management</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Edit fixture</source>
        <translation>Modifica proiettore</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Remove fixture</source>
        <translation>Rimuovi proiettore</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Select this only</source>
        <translation>Seleziona solo questo</translation>
    </message>
    <message>
        <source>Group membership</source>
        <translation>Appartenenza ai gruppi</translation>
    </message>
    <message>
        <source>Add fixture</source>
        <translation>Aggiungi proiettore</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Incolla dagli appunti</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Schiarisci lo sfondo</translation>
    </message>
    <message>
        <source>Dimm background</source>
        <translation>Scurisci lo sfondo</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures off (offline)</source>
        <translation>Visualizzazione Orvanta733: tutti i proiettori spenti (offline)</translation>
    </message>
    <message>
        <source>in motion</source>
        <translation>dinamica</translation>
    </message>
    <message>
        <source>static</source>
        <translation>statica</translation>
    </message>
    <message>
        <source>Active compound scene (range %1, %2)</source>
        <translation>Scena composta attiva (intervallo %1, %2)</translation>
    </message>
    <message>
        <source>Program %1, step %2 (scene %3)</source>
        <translation>Programma %1, passo %2 (scena %3)</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>Choose range and mode (%1 %2)</source>
        <translation>Scegli intervallo e modo (%1 %2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1/%2)</source>
        <translation>Scegli scena n. (%1/%2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1)</source>
        <translation>Scegli scena n. (%1)</translation>
    </message>
    <message>
        <source>About this fixture...</source>
        <translation>Informazioni sul proiettore...</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>Selezionati</translation>
    </message>
    <message>
        <source>Light control by groups</source>
        <translation>Controllo luce per gruppi</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Errore del controller</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 offline</source>
        <translation>Visualizzazione Orvanta733: %1 offline</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 live design</source>
        <translation>Visualizzazione Orvanta733: %1 progettazione live</translation>
    </message>
    <message>
        <source>Cannot start DMX monitor!</source>
        <translation>Impossibile avviare il monitor DMX!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: live show</source>
        <translation>Visualizzazione Orvanta733: show live</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 </source>
        <translation>Visualizzazione Orvanta733: %1 </translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1</source>
        <translation>Visualizzazione Orvanta733: %1</translation>
    </message>
    <message>
        <source>Do you really want to replace compound scene #%1
with compound scene #%2 ?</source>
        <translation>Vuoi davvero sostituire la scena composta n. %1
con la scena composta n. %2?</translation>
    </message>
    <message>
        <source>Do you really want to replace scene #%1
with scene #%2 ?</source>
        <translation>Vuoi davvero sostituire la scena n. %1
con la scena n. %2?</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Sì!</translation>
    </message>
</context>
</TS>
