<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>DTL_widget</name>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Solo de día</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Solo de noche</translation>
    </message>
    <message>
        <source>Set manually</source>
        <translation>Ajuste manual</translation>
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
        <translation>Visualización YVO ZR733</translation>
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
        <translation>Elegir zoom</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Aclarar el fondo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Select group</source>
        <translation>Seleccionar grupo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation>Cambiar modo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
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
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Quick fixtures addressing</source>
        <translation>Direccionamiento rápido de aparatos</translation>
    </message>
    <message>
        <source>Show fixture list</source>
        <translation>Lista de aparatos</translation>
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
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation>Entrada DMX</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Eventos internos</translation>
    </message>
    <message>
        <source>Delayed Events</source>
        <translation>Eventos retardados</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Mando a distancia</translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation>Salida DMX</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Proyecto visual</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Escenas activas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Compound scenes edition</source>
        <translation>Edición de escenas compuestas</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descripciones</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>ModiFxt_class</name>
    <message>
        <source>Fixture No. %1</source>
        <translation>Aparato n.º %1</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>provider</comment>
        <translation>&lt;elegir&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>model</comment>
        <translation>&lt;elegir&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>variant</comment>
        <translation>&lt;elegir&gt;</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>básico</translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Tabla de reasignación (vacía)</translation>
    </message>
    <message>
        <source>Relocation table</source>
        <translation>Tabla de reasignación</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>Canales DMX</translation>
    </message>
    <message>
        <source>The fixture&apos;s channels must lie within DMX channels 1 to 512:
choose a lower start channel!</source>
        <translation>Los canales del aparato deben estar entre los canales DMX 1 y 512:
¡elija un canal inicial más bajo!</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>The model chosen is in no fixtures library in use:
read its library again or choose another one!</source>
        <translation>El modelo elegido no está en ninguna biblioteca de aparatos en uso:
¡vuelva a leer su biblioteca o elija otro!</translation>
    </message>
</context>
<context>
    <name>ModiGrp_class</name>
    <message>
        <source>Membership of &quot;%1&quot;</source>
        <translation>Miembros de «%1»</translation>
    </message>
    <message>
        <source>-- no name --</source>
        <translation>-- sin nombre --</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Set the group name!</source>
        <translation>¡Ponga un nombre al grupo!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved for the selected fixtures!
Choose another name!</source>
        <translation>¡El nombre «%1» está reservado para los aparatos seleccionados!
¡Elija otro nombre!</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>StL_widget</name>
    <message>
        <source>State %1%2</source>
        <translation>Estado %1%2</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>sin título...</translation>
    </message>
</context>
<context>
    <name>StateConds</name>
    <message>
        <source>State limits</source>
        <translation>Límites de estado</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>admx512_sliders_widget</name>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Compound scene: </source>
        <translation>Escena compuesta: </translation>
    </message>
    <message>
        <source>Scene: </source>
        <translation>Escena: </translation>
    </message>
</context>
<context>
    <name>admx_slider_widget</name>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>aevents_clock_set_widget</name>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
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
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sá</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Sunrise Event Delay</source>
        <translation>Retardo evento amanecer</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>column name</comment>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <comment>column name</comment>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <comment>timer with number</comment>
        <translation>Horario %1</translation>
    </message>
    <message>
        <source>Timer
no. %1</source>
        <translation>Horario
n.º %1</translation>
    </message>
    <message>
        <source>      %1%2 h %3 min.</source>
        <translation>      %1%2 h %3 min.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Sunset Event Delay</source>
        <translation>Retardo evento atardecer</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Sunrise and sunset cannot both be delayed by -5 min.: the controller would take it for sun events switched off.</source>
        <translation>Amanecer y atardecer no pueden retardarse ambos -5 min.: el controlador lo tomaría por eventos solares desactivados.</translation>
    </message>
</context>
<context>
    <name>aevents_conf_widget</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>This delay is locked!</source>
        <translation>¡Este retardo está bloqueado!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> ¡Valor no permitido!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Entrada de habilitación ya definida: </translation>
    </message>
    <message>
        <source>Not pasted:</source>
        <translation>No pegado:</translation>
    </message>
    <message>
        <source>Enabling stands only on an input&apos;s events (Enable, Disable)
or on a key&apos;s &quot;pressed&quot; event (Toggle).</source>
        <translation>La habilitación solo va en los eventos de una entrada (Habilitar, Inhabilitar)
o en el evento «pulsada» de una tecla (Conmutar).</translation>
    </message>
</context>
<context>
    <name>aevents_dlyd_widget</name>
    <message>
        <source>Delay No.</source>
        <translation>Retardo n.º</translation>
    </message>
    <message>
        <source>Delay 1</source>
        <translation>Retardo 1</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Delay description:</source>
        <translation>Descripción del retardo:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Retardo %1</translation>
    </message>
</context>
<context>
    <name>aevents_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>table column</comment>
        <translation>Canal DMX</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation>Canal DMX %1 (Off) - </translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation>Canal DMX %1 (On) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation>Canal DMX %1 (%2)</translation>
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
        <translation>Canal DMX</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (Off) - </source>
        <translation>Canal DMX %1 (Off) - </translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (On) - </source>
        <translation>Canal DMX %1 (On) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Dmx Ch. %1 (%2)</source>
        <translation>Canal DMX %1 (%2)</translation>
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
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input 1 (On)</source>
        <translation>Entrada 1 (On)</translation>
    </message>
    <message>
        <source>Input %1 (Off) - </source>
        <translation>Entrada %1 (Off) - </translation>
    </message>
    <message>
        <source>Input %1 (On) - </source>
        <translation>Entrada %1 (On) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Input %1 (Off)</source>
        <translation>Entrada %1 (Off)</translation>
    </message>
    <message>
        <source>Input %1 (On)</source>
        <translation>Entrada %1 (On)</translation>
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
        <translation>pulsada</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>repetida</translation>
    </message>
    <message>
        <source>released</source>
        <translation>soltada</translation>
    </message>
    <message>
        <source>pres.</source>
        <translation>puls.</translation>
    </message>
    <message>
        <source>rept.</source>
        <translation>rep.</translation>
    </message>
    <message>
        <source>rlsd.</source>
        <translation>solt.</translation>
    </message>
    <message>
        <source>Btn %1 pres. - </source>
        <translation>Tecla %1 puls. - </translation>
    </message>
    <message>
        <source>Btn %1 rept. - </source>
        <translation>Tecla %1 rep. - </translation>
    </message>
    <message>
        <source>Btn %1 rlsd. - </source>
        <translation>Tecla %1 solt. - </translation>
    </message>
    <message>
        <source>R. C. Buttons</source>
        <translation>Teclas del mando</translation>
    </message>
    <message>
        <source>Button No. 1 pressed</source>
        <translation>Tecla n.º 1 pulsada</translation>
    </message>
    <message>
        <source>Btn %1 %2 - </source>
        <translation>Tecla %1 %2 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Button No. %1</source>
        <translation>Tecla n.º %1</translation>
    </message>
</context>
<context>
    <name>aevents_page_frame</name>
    <message>
        <source>Event description:</source>
        <translation>Descripción del evento:</translation>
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
        <translation>Conmutar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Descongelar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Inc. brightness</source>
        <translation>Más brillo</translation>
    </message>
    <message>
        <source>Dec. brightness</source>
        <translation>Menos brillo</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Fijar brillo</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>On exclusivo</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Más intensidad</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Menos intensidad</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Fijar intensidad</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Inhabilitar</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Conmutar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Panel </source>
        <translation>Panel </translation>
    </message>
    <message>
        <source>Msg </source>
        <translation>Msj </translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence #%2!</source>
        <translation>¡El retardo n.º %1 está bloqueado por la secuencia n.º %2!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> ¡Valor no permitido!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Entrada de habilitación ya definida: </translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>¡Retardo ya en uso!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>¡La acción ha fallado!</translation>
    </message>
    <message>
        <source>Some delays are blocked by sequences!</source>
        <translation>¡Algunos retardos están bloqueados por secuencias!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>¡Demasiados retardos definidos!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>aevents_tableview_widget</name>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Enabling</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Fijar estado</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Guardar show</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>DMX Transmission</source>
        <translation>Transmisión DMX</translation>
    </message>
    <message>
        <source>Msg for panel</source>
        <translation>Msj al panel</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Escenas activas</translation>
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
        <translation>Conmutar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Descongelar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>On exclusivo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Inhabilitar</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Conmutar</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Increase brightness</source>
        <translation>Aumentar brillo</translation>
    </message>
    <message>
        <source>Decrease brightness</source>
        <translation>Reducir brillo</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Fijar brillo</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Más intensidad</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Menos intensidad</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Fijar intensidad</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>¡Uy!</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Panel %1</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Msj %1</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Solo de noche</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Solo de día</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Daytime Limits</source>
        <translation>Día/noche</translation>
    </message>
    <message>
        <source>State Limits</source>
        <translation>Estados</translation>
    </message>
</context>
<context>
    <name>aevents_vkeys_widget</name>
    <message>
        <source>Internal Events</source>
        <translation>Eventos internos</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Internal Event %1 - </source>
        <translation>Evento interno %1 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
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
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Máscara %1</translation>
    </message>
    <message>
        <source>Mask: %1</source>
        <translation>Máscara: %1</translation>
    </message>
    <message>
        <source>Clear whole mask</source>
        <translation>Borrar toda la máscara</translation>
    </message>
    <message>
        <source>Import / Export Masks</source>
        <translation>Importar / exportar máscaras</translation>
    </message>
    <message>
        <source>Relocate masks:</source>
        <translation>Desplazar máscaras:</translation>
    </message>
    <message>
        <source>Choose different source mask!</source>
        <translation>¡Elija otra máscara de origen!</translation>
    </message>
    <message>
        <source>Choose masks&apos; value sheet</source>
        <translation>Elegir la hoja de valores de máscaras</translation>
    </message>
    <message>
        <source>Choose file to save masks</source>
        <translation>Elegir el archivo donde guardar las máscaras</translation>
    </message>
    <message>
        <source>Export masks:</source>
        <translation>Exportar máscaras:</translation>
    </message>
    <message>
        <source>Required number of masks exceeds Excel limits!
Continue anyway?</source>
        <translation>¡El número de máscaras pedido supera los límites de Excel!
¿Continuar de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) exported!</source>
        <translation>
            <numerusform>¡%n máscara exportada!</numerusform>
            <numerusform>¡%n máscaras exportadas!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Importar máscaras:</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) imported!</source>
        <translation>
            <numerusform>¡%n máscara importada!</numerusform>
            <numerusform>¡%n máscaras importadas!</numerusform>
        </translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Canales individuales</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Canales agrupados</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Subida:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Bajada:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinita</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Elegir todos o...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>de </translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>En el rango</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Elegir cada</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>¡Ejecutar!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>ajuste de valores</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>con el fader</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>la copia</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>con reasignación</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuración actual</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copiar del rango:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Otra configuración</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>¡Acción inútil!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Elegir un archivo de proyecto para el controlador Zr733</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>¡Regla incumplida!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>¡Los tiempos no pueden ser todos 0!
Se corregirá la duración.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>Hojas DMX YVO (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>¡Rango no válido!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>¡No se puede abrir el archivo %1 para escribir!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>¡Error al escribir el archivo %1!
El archivo ha quedado como estaba.</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>Archivos de proyecto/config Orvanta 733 (*.cfg733;*.zrg;*.cfg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_delegate</name>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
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
        <translation>Escena n.º</translation>
    </message>
    <message>
        <source>Fade Up Time</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Duration | inf.</source>
        <translation>Duración | inf.</translation>
    </message>
    <message>
        <source>Fade Down Time</source>
        <translation>Bajada</translation>
    </message>
    <message>
        <source>Prog. Time</source>
        <translation>Tiempo prog.</translation>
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
        <translation>¡Regla incumplida!</translation>
    </message>
    <message>
        <source>Both times cannot equal 0!
Duration will be fixed.</source>
        <translation>¡Los dos tiempos no pueden ser 0!
Se corregirá la duración.</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fix all steps</source>
        <translation>Corregir todos los pasos</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>indeterminado</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>This action will remove last step from program.
	Really want to do so?</source>
        <translation>Esta acción quita el último paso del programa.
	¿Seguro que quiere hacerlo?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>About to remove a step from program.
	Really want to do so?</source>
        <translation>Se va a quitar un paso del programa.
	¿Seguro que quiere hacerlo?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Copying failed!</source>
        <translation>¡La copia ha fallado!</translation>
    </message>
    <message>
        <source>Invalid selection!</source>
        <translation>¡Selección no válida!</translation>
    </message>
    <message>
        <source>A program holds at most %1 steps: this paste removes %2 step(s) from the end of the program
and leaves out %3 of the copied steps.
	Really want to do so?</source>
        <translation>Un programa tiene como máximo %1 pasos: al pegar se quitan %2 pasos del final del programa
y se omiten %3 de los pasos copiados.
	¿Seguro que quiere hacerlo?</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>¡No se pudo pegar!</translation>
    </message>
    <message>
        <source>Algorithm error?</source>
        <translation>¿Error de algoritmo?</translation>
    </message>
</context>
<context>
    <name>aprogram_entry_delegate</name>
    <message>
        <source>Program </source>
        <translation>Programa </translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Paso </translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programa %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
</context>
<context>
    <name>aprogram_settings_widget</name>
    <message>
        <source>Edit current scene</source>
        <translation>Editar escena</translation>
    </message>
    <message>
        <source>Single Steps</source>
        <translation>Pasos individuales</translation>
    </message>
    <message>
        <source>Groupped Steps</source>
        <translation>Pasos agrupados</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Program description:</source>
        <translation>Descripción del programa:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Prog.:</translation>
    </message>
    <message>
        <source>Scenes&apos; Sequence</source>
        <translation>Orden de escenas</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Number of scenes in program:</source>
        <translation>Número de escenas del programa:</translation>
    </message>
    <message>
        <source>Recurrences number:</source>
        <translation>Número de repeticiones:</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinita</translation>
    </message>
    <message>
        <source>Chained event:</source>
        <translation>Evento encadenado:</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Sequence start</source>
        <translation>Inicio de secuencia</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Evento interno</translation>
    </message>
    <message>
        <source>Fade down time after break:</source>
        <translation>Bajada tras interrupción:</translation>
    </message>
    <message>
        <source>Do not use</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>Current scene description:</source>
        <translation>Descripción de la escena actual:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Elegir todos o...</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Elegir cada</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>En el rango</translation>
    </message>
    <message>
        <source>from </source>
        <translation>de </translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>¡Ejecutar!</translation>
    </message>
    <message>
        <source>Scene No.:</source>
        <translation>Escena n.º:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Subida:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinita</translation>
    </message>
    <message>
        <source>Unused scenes pool starts from</source>
        <translation>Escenas libres a partir de</translation>
    </message>
    <message>
        <source>Reverse steps&apos; order</source>
        <translation>Invertir orden de pasos</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuración actual</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copiar del rango:</translation>
    </message>
    <message>
        <source>Do not copy scenes</source>
        <translation>No copiar escenas</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Otra configuración</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Extra entries into existing programs:</source>
        <translation>Entradas extra en programas existentes:</translation>
    </message>
    <message>
        <source>Start Program</source>
        <translation>Programa inicial</translation>
    </message>
    <message>
        <source>From step</source>
        <translation>Desde el paso</translation>
    </message>
    <message>
        <source>As program</source>
        <translation>Como programa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>¡Retardo ya en uso!</translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence!
Corrected!</source>
        <translation>¡El retardo n.º %1 está bloqueado por una secuencia!
¡Corregido!</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Program too short</source>
        <translation>Programa demasiado corto</translation>
    </message>
    <message>
        <source>Invalid step</source>
        <translation>Paso no válido</translation>
    </message>
    <message>
        <source>Program exists!</source>
        <translation>¡El programa existe!</translation>
    </message>
    <message>
        <source>Do you want to overwrite program No. %1?</source>
        <translation>¿Quiere sobrescribir el programa n.º %1?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>Extra Entries</source>
        <translation>Entradas extra</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>The programs did not all fit into the controller&apos;s memory when they were last stored,
so their earlier state cannot be restored. The programs stay as they are.</source>
        <translation>Al guardarlos por última vez, los programas no cabían todos en la memoria del controlador,
por lo que no se puede restaurar su estado anterior. Los programas quedan como están.</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>¡Acción inútil!</translation>
    </message>
    <message>
        <source>Choose another source!</source>
        <translation>¡Elija otro origen!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>¡Acción irrealizable!</translation>
    </message>
    <message>
        <source>Program number limit exceeded!</source>
        <translation>¡Superado el número máximo de programas!</translation>
    </message>
    <message>
        <source>You are warned!</source>
        <translation>¡Queda avisado!</translation>
    </message>
    <message>
        <source>Ranges are overlapping!
Do you really want to copy?</source>
        <translation>¡Los rangos se solapan!
¿Seguro que quiere copiar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Elegir un archivo de proyecto para el controlador Zr733</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>Archivos de proyecto/config Orvanta 733 (*.zrg;*.cfg;*.cfg733);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programa: %1</translation>
    </message>
</context>
<context>
    <name>as_conf_widget</name>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>Enable active scenes</source>
        <translation>Habilitar escenas activas</translation>
    </message>
    <message>
        <source>Starting from scene</source>
        <translation>A partir de la escena</translation>
    </message>
    <message>
        <source>Starting int. event no.</source>
        <translation>Desde evento int. n.º</translation>
    </message>
    <message>
        <source>Control channel no.</source>
        <translation>Canal de control n.º</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Subida:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Bajada:</translation>
    </message>
    <message>
        <source>Sector ranges</source>
        <translation>Rangos de sectores</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Channel from</source>
        <translation>Canal desde</translation>
    </message>
    <message>
        <source>Channel to</source>
        <translation>Canal hasta</translation>
    </message>
    <message>
        <source>Generate groups for visual project</source>
        <translation>Crear grupos del proyecto visual</translation>
    </message>
    <message>
        <source>Compose compound scenes</source>
        <translation>Componer escenas compuestas</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>No enough memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Cannot create necessary associations!</source>
        <translation>¡No se pueden crear los vínculos necesarios!</translation>
    </message>
    <message>
        <source>Non separated ranges!</source>
        <translation>¡Rangos no separados!</translation>
    </message>
    <message>
        <source>Some ranges has shared channels.
You have to separate them!
Nothing is saved!</source>
        <translation>Algunos rangos comparten canales.
¡Debe separarlos!
¡No se ha guardado nada!</translation>
    </message>
    <message>
        <source>Invalid ranges!</source>
        <translation>¡Rangos no válidos!</translation>
    </message>
    <message>
        <source>Sector %1 reaches beyond channel 512.
Nothing is saved!</source>
        <translation>El sector %1 supera el canal 512.
¡No se ha guardado nada!</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Escenas activas</translation>
    </message>
    <message>
        <source>The first scene, the first internal event and the control channel must be set.
Nothing is saved!</source>
        <translation>Hay que fijar la primera escena, el primer evento interno y el canal de control.
¡No se ha guardado nada!</translation>
    </message>
    <message>
        <source>Range_%1</source>
        <translation>Range_%1</translation>
    </message>
    <message>
        <source>Motion detected in sector %1</source>
        <translation>Movimiento detectado en el sector %1</translation>
    </message>
    <message>
        <source>Immobility in sector %1</source>
        <translation>Inmovilidad en el sector %1</translation>
    </message>
    <message>
        <source>Active scenes control value changed to range %1</source>
        <translation>Control de escenas activas cambiado al rango %1</translation>
    </message>
    <message>
        <source>scenes %1</source>
        <translation>escenas %1</translation>
    </message>
    <message>
        <source>events of inputs %1</source>
        <translation>eventos de entradas %1</translation>
    </message>
    <message>
        <source>internal events %1</source>
        <translation>eventos internos %1</translation>
    </message>
    <message>
        <source>Apply replaces what you put into:
%1
Replace it?</source>
        <translation>Aplicar sustituye lo que puso en:
%1
¿Sustituirlo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Fade times not set!</source>
        <translation>¡Tiempos de subida y bajada sin definir!</translation>
    </message>
    <message>
        <source>Give the fade up and fade down times of the active scenes.
Nothing is saved!</source>
        <translation>Indique los tiempos de subida y bajada de las escenas activas.
¡No se ha guardado nada!</translation>
    </message>
    <message>
        <source>Active scenes applied:
scenes %1-%2, internal events %3-%4.</source>
        <translation>Escenas activas aplicadas:
escenas %1-%2, eventos internos %3-%4.</translation>
    </message>
</context>
<context>
    <name>as_edit_widget</name>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>In motion</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Go to visual design mode</source>
        <translation>Ir al modo diseño</translation>
    </message>
</context>
<context>
    <name>ascene_groups_widget</name>
    <message>
        <source>Select group:</source>
        <translation>Seleccionar grupo:</translation>
    </message>
    <message>
        <source>Group %1 members:</source>
        <translation>Miembros del grupo %1:</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>Grupo n.º</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Add selected scene</source>
        <translation>Añadir escena elegida</translation>
    </message>
    <message>
        <source>Remove selected member</source>
        <translation>Quitar miembro elegido</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation>¡Nada que hacer!</translation>
    </message>
    <message>
        <source>Scene %1 already coupled with group %2!</source>
        <translation>¡La escena %1 ya está acoplada al grupo %2!</translation>
    </message>
    <message>
        <source>Scene %1 is coupled with group %2!</source>
        <translation>¡La escena %1 está acoplada al grupo %2!</translation>
    </message>
    <message>
        <source>
Do you really move it to group %1?</source>
        <translation>
¿Seguro que quiere moverla al grupo %1?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>¡Acción irrealizable!</translation>
    </message>
    <message>
        <source>To many coupled scenes!</source>
        <translation>¡Demasiadas escenas acopladas!</translation>
    </message>
</context>
<context>
    <name>ascene_settings_widget</name>
    <message>
        <source>Coupled Scenes</source>
        <translation>Escenas acopladas</translation>
    </message>
    <message>
        <source>Transparently from DMX input</source>
        <translation>Transparente desde entrada DMX</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Ocultar el monitor</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar:</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Use of existing values</source>
        <translation>Valores existentes</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Save as item</source>
        <translation>Guardar como n.º</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Mixed (bigger win)</source>
        <translation>Mezcla (gana el mayor)</translation>
    </message>
    <message>
        <source>Mixed linear</source>
        <translation>Mezcla lineal</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Invert + overwrite</source>
        <translation>Invertir + sobrescribir</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>Scene: %1</source>
        <translation>Escena: %1</translation>
    </message>
    <message>
        <source>Clear channels</source>
        <translation>Borrar canales</translation>
    </message>
    <message>
        <source>Import / Export Scenes</source>
        <translation>Importar / exportar escenas</translation>
    </message>
    <message>
        <source>Relocate scenes:</source>
        <translation>Desplazar escenas:</translation>
    </message>
    <message>
        <source>Choose different source scene!</source>
        <translation>¡Elija otra escena de origen!</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>Archivos de proyecto/config Orvanta 733 (*.zrg;*.cfg;*.cfg733);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose DMX value sheet</source>
        <translation>Elegir la hoja de valores DMX</translation>
    </message>
    <message>
        <source>Choose file to save scenes</source>
        <translation>Elegir el archivo donde guardar las escenas</translation>
    </message>
    <message>
        <source>Export scenes:</source>
        <translation>Exportar escenas:</translation>
    </message>
    <message>
        <source>Required number of scenes exceeds Excel limits!
Continue anyway?</source>
        <translation>¡El número de escenas pedido supera los límites de Excel!
¿Continuar de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) exported!</source>
        <translation>
            <numerusform>¡%n escena exportada!</numerusform>
            <numerusform>¡%n escenas exportadas!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Importar escenas:</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) imported!</source>
        <translation>
            <numerusform>¡%n escena importada!</numerusform>
            <numerusform>¡%n escenas importadas!</numerusform>
        </translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Error del controlador</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>¡La acción ha fallado!</translation>
    </message>
    <message>
        <source>Improper firmware!</source>
        <translation>¡Firmware inadecuado!</translation>
    </message>
    <message>
        <source>To use the temporary transparency feature
firmware version 3.01.000 or higher is required.
Please upgrade!
Or set transparency manually for programming time.</source>
        <translation>La transparencia temporal requiere
el firmware 3.01.000 o posterior.
¡Actualice el firmware!
O ajuste la transparencia a mano mientras programa.</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>Valores DMX de salida</translation>
    </message>
    <message>
        <source>Data was not saved!</source>
        <translation>¡Los datos no se han guardado!</translation>
    </message>
    <message>
        <source>Bad choise!</source>
        <translation>¡Elección errónea!</translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Canales individuales</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Canales agrupados</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Subida:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Bajada:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinita</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Elegir todos o...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>de </translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>En el rango</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Elegir cada</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>¡Ejecutar!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>ajuste de valores</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>con el fader</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>la copia</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>con reasignación</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuración actual</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copiar del rango:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Otra configuración</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>¡Acción inútil!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Elegir un archivo de proyecto para el controlador Zr733</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>¡Regla incumplida!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>¡Los tiempos no pueden ser todos 0!
Se corregirá la duración.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>Hojas DMX YVO (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>¡Rango no válido!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>¡No se puede abrir el archivo %1 para escribir!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>¡Error al escribir el archivo %1!
El archivo ha quedado como estaba.</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>aseq_conf_widget</name>
    <message>
        <source>Step No.</source>
        <translation>Paso n.º</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Tiempo de retardo</translation>
    </message>
    <message>
        <source>Global Time</source>
        <translation>Tiempo global</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) </source>
        <translation>
            <numerusform>%n día </numerusform>
            <numerusform>%n días </numerusform>
        </translation>
    </message>
    <message>
        <source>finish</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>¡La acción ha fallado!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>¡Demasiados retardos definidos!</translation>
    </message>
</context>
<context>
    <name>aseq_settings_widget</name>
    <message>
        <source>Sequences</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Sequence No. %1</source>
        <translation>Secuencia n.º %1</translation>
    </message>
    <message>
        <source>Number of steps in sequence:</source>
        <translation>Número de pasos de la secuencia:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Finish
prev. step</source>
        <translation>Terminar
paso ant.</translation>
    </message>
    <message>
        <source>Seq. description:</source>
        <translation>Descripción sec.:</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
</context>
<context>
    <name>asettings_clock_widget</name>
    <message>
        <source>Use system date and time</source>
        <translation>Fecha y hora del sistema</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Habilitar horario de verano</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Verano</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Adjustment:</source>
        <translation>Corrección:</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Interfaz USB</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>Overdue firmware version!</source>
        <translation>¡Versión de firmware obsoleta!</translation>
    </message>
    <message>
        <source>Required core &quot;G&quot; or newer!</source>
        <translation>¡Se requiere núcleo «G» o posterior!</translation>
    </message>
    <message>
        <source>Clock calibration setting
error!</source>
        <translation>¡Error al calibrar
el reloj!</translation>
    </message>
    <message>
        <source>Date and time setting
error!</source>
        <translation>¡Error al ajustar
la fecha y la hora!</translation>
    </message>
    <message>
        <source>Date and time setting
successful!</source>
        <translation>¡Fecha y hora
ajustadas!</translation>
    </message>
    <message>
        <source>Clock calibration setting
successful!</source>
        <translation>¡Calibración del reloj
correcta!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>asettings_descs_widget</name>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>RCU inputs</source>
        <translation>Teclas del mando</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Horarios</translation>
    </message>
    <message>
        <source>Delays ( Events: delay end )</source>
        <translation>Retardos ( Eventos: fin de retardo )</translation>
    </message>
    <message>
        <source>Sequences ( Events: sequence start )</source>
        <translation>Secuencias ( Eventos: inicio de secuencia )</translation>
    </message>
    <message>
        <source>Events: DMX input</source>
        <translation>Eventos: entrada DMX</translation>
    </message>
    <message>
        <source>Events: DMX output</source>
        <translation>Eventos: salida DMX</translation>
    </message>
    <message>
        <source>Events: internal</source>
        <translation>Eventos: internos</translation>
    </message>
    <message>
        <source>Events: input state changed</source>
        <translation>Eventos: cambio de entrada</translation>
    </message>
    <message>
        <source>Events: RCU keys events</source>
        <translation>Eventos: teclas del mando</translation>
    </message>
    <message>
        <source>Choose description category: </source>
        <translation>Categoría de descripción: </translation>
    </message>
    <message>
        <source>State </source>
        <translation>Estado </translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Panel %1</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Máscara %1</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programa %1</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Horario %1</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Retardo %1</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Secuencia %1</translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation>Canal %1: %2</translation>
    </message>
    <message>
        <source>Internal event %1</source>
        <translation>Evento interno %1</translation>
    </message>
    <message>
        <source>Input %1: %2</source>
        <translation>Entrada %1: %2</translation>
    </message>
    <message>
        <source>Btn %1: %2</source>
        <translation>Tecla %1: %2</translation>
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
        <translation>pulsada</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>repetida</translation>
    </message>
    <message>
        <source>released</source>
        <translation>soltada</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_in_widget</name>
    <message>
        <source>Limit input DMX channels to:</source>
        <translation>Limitar canales DMX de entrada a:</translation>
    </message>
    <message>
        <source>Checked channels can set scenes&apos; and masks&apos; phases</source>
        <translation>Los canales marcados pueden fijar las fases de escenas y máscaras</translation>
    </message>
    <message>
        <source>Choose all</source>
        <translation>Elegir todos</translation>
    </message>
    <message>
        <source>or choose every</source>
        <translation>o elegir cada</translation>
    </message>
    <message>
        <source>In range from</source>
        <translation>En el rango de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>¡Ejecutar!</translation>
    </message>
    <message>
        <source>Active Scenes control channel</source>
        <translation>Canal de control de escenas activas</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_widget</name>
    <message>
        <source>DMX Channel</source>
        <comment>column title</comment>
        <translation>Canal DMX</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <comment>column title</comment>
        <translation>Ajustes del canal</translation>
    </message>
    <message>
        <source>DMX Channel: %1</source>
        <translation>Canal DMX: %1</translation>
    </message>
    <message>
        <source>DMX Ch. %1</source>
        <translation>Canal DMX %1</translation>
    </message>
</context>
<context>
    <name>asettings_inputs_widget</name>
    <message>
        <source>Unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Contacto NA</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Contacto NC</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>column name</comment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input Type</source>
        <comment>column name</comment>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrada %1</translation>
    </message>
</context>
<context>
    <name>asettings_ired_tab</name>
    <message>
        <source>Orvanta RCU Settings (*.rcu)</source>
        <translation>Ajustes de mando Orvanta (*.rcu)</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>column name</comment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>column name</comment>
        <translation>Código</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Leer de archivo</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Read from controller</source>
        <translation>Leer del controlador</translation>
    </message>
    <message>
        <source>Send to controller</source>
        <translation>Enviar al controlador</translation>
    </message>
    <message>
        <source>Clear settings</source>
        <translation>Borrar ajustes</translation>
    </message>
    <message>
        <source>Current system address:</source>
        <translation>Dirección de sistema actual:</translation>
    </message>
    <message>
        <source>System Address</source>
        <translation>Dirección de sistema</translation>
    </message>
    <message>
        <source>Do not use RCU</source>
        <translation>Sin mando</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forzada</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Get from RCU</source>
        <translation>Leer del mando</translation>
    </message>
    <message>
        <source>Selected Button</source>
        <translation>Tecla elegida</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Forced code</source>
        <translation>Código forzado</translation>
    </message>
    <message>
        <source>Get code from RCU</source>
        <translation>Código del mando</translation>
    </message>
    <message>
        <source>Button description</source>
        <translation>Descripción de la tecla</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Btn %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>indeterminado</translation>
    </message>
    <message>
        <source>Choose a RCU settings file for ZR733 controller</source>
        <translation>Elegir un archivo de ajustes del mando para el controlador ZR733</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>¡No se puede abrir el archivo «%1» para escribir!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>¡No se puede abrir el archivo «%1»!</translation>
    </message>
    <message>
        <source>Undetermined RCU address value!</source>
        <translation>¡Dirección del mando indeterminada!</translation>
    </message>
    <message>
        <source>Invalid system address value!</source>
        <translation>¡Dirección de sistema no válida!</translation>
    </message>
    <message>
        <source>Undetermined key codes table!</source>
        <translation>¡Tabla de códigos de teclas indeterminada!</translation>
    </message>
    <message>
        <source>Invalid key number!</source>
        <translation>¡Número de tecla no válido!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>¡Código de tecla no válido!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Mando a distancia:</translation>
    </message>
    <message>
        <source>Key codes and system address
read from the controller (%1).</source>
        <translation>Códigos de teclas y dirección de sistema
leídos del controlador (%1).</translation>
    </message>
    <message>
        <source>Key codes and system address
sent to the controller (%1) and saved there.</source>
        <translation>Códigos de teclas y dirección de sistema
enviados al controlador (%1) y guardados en él.</translation>
    </message>
    <message>
        <source>The system address, the 64 key codes and the
button descriptions will be cleared. Clear them?</source>
        <translation>Se borrarán la dirección de sistema, los 64 códigos de teclas
y las descripciones de las teclas. ¿Borrarlos?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>¡Error en los datos!</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Ignorar todo</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>¡Archivo no válido!</translation>
    </message>
    <message>
        <source>This file is not a valid RCU settings file:
&quot;%1&quot;!</source>
        <translation>¡Este archivo no es un archivo de ajustes del mando válido:
«%1»!</translation>
    </message>
    <message>
        <source>The controller takes key codes 0 to 63 only.
These buttons will be sent as not used:
%1
Send to the controller?</source>
        <translation>El controlador solo acepta códigos de tecla de 0 a 63.
Estas teclas se enviarán como sin usar:
%1
¿Enviar al controlador?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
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
        <translation>Reasignación de canales DMX</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>clearConf</name>
    <message>
        <source>Clear configuration</source>
        <translation>Borrar configuración</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Chained Events</source>
        <translation>Eventos encadenados</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descripciones</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Horarios</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>DMX Inputs</source>
        <translation>Entradas DMX</translation>
    </message>
    <message>
        <source>Clear settings:</source>
        <translation>Borrar:</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Eventos internos</translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation>Salidas DMX</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>State &amp;&amp; Daytime Limits</source>
        <translation>Límites de estado &amp;&amp; día/noche</translation>
    </message>
    <message>
        <source>Delays &amp;&amp; Sequences</source>
        <translation>Retardos &amp;&amp; secuencias</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Sun Related Events</source>
        <translation>Eventos solares</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Proyecto visual</translation>
    </message>
    <message>
        <source>Active Scenes</source>
        <translation>Escenas activas</translation>
    </message>
</context>
<context>
    <name>ctrlChnls</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Aparatos: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ctrlEffects</name>
    <message>
        <source>Fixture %1</source>
        <translation>Aparato %1</translation>
    </message>
    <message>
        <source>en</source>
        <translation>es</translation>
    </message>
    <message>
        <source>Channel %1:%2 : </source>
        <translation>Canal %1:%2 : </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Canal %1: </translation>
    </message>
    <message>
        <source>No light control channels!</source>
        <translation>¡No hay canales de control de luz!</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Aparatos: </translation>
    </message>
    <message>
        <source>Light control</source>
        <translation>Control de luz</translation>
    </message>
</context>
<context>
    <name>ctrl_monitor</name>
    <message>
        <source>Show inputs&apos; states</source>
        <translation>Estado de las entradas</translation>
    </message>
    <message>
        <source>Show input DMX values</source>
        <translation>Valores DMX de entrada</translation>
    </message>
    <message>
        <source>Show output DMX values</source>
        <translation>Valores DMX de salida</translation>
    </message>
    <message>
        <source>Show internal states</source>
        <translation>Estados internos</translation>
    </message>
    <message>
        <source>Refresh rate (ms)</source>
        <translation>Refresco (ms)</translation>
    </message>
    <message>
        <source>Controller Monitoring</source>
        <translation>Monitorización del controlador</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Error del controlador</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>Improper version</source>
        <translation>Versión inadecuada</translation>
    </message>
    <message>
        <source>This feature requests firmware version 3.00.0004 or higher!</source>
        <translation>¡Esta función requiere el firmware 3.00.0004 o posterior!</translation>
    </message>
    <message>
        <source>Inputs&apos; states</source>
        <translation>Estado de las entradas</translation>
    </message>
    <message>
        <source>Input DMX values</source>
        <translation>Valores DMX de entrada</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>Valores DMX de salida</translation>
    </message>
    <message>
        <source>Internal states</source>
        <translation>Estados internos</translation>
    </message>
    <message>
        <source>Active states</source>
        <translation>Estados activos</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Escenas activas</translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation>Programas activos</translation>
    </message>
    <message>
        <source>Active masks</source>
        <translation>Máscaras activas</translation>
    </message>
    <message>
        <source>Active delays</source>
        <translation>Retardos activos</translation>
    </message>
</context>
<context>
    <name>delayTimeEdit</name>
    <message>
        <source>Defined</source>
        <translation>Definido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dgTimeRescale</name>
    <message>
        <source>Time scaling</source>
        <translation>Escala de tiempo</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Sin cambios</translation>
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
        <translation>Descripciones</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Posición actual</translation>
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
        <translation>Rotación</translation>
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
        <translation>Potencia reducida a</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>Canales DMX</translation>
    </message>
    <message>
        <source>starting from </source>
        <translation>a partir de </translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Tabla de reasignación (vacía)</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgGroups</name>
    <message>
        <source>Group management</source>
        <translation>Gestión de grupos</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Members:</source>
        <translation>Miembros:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Añadir todos</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Copiar selección</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Otros:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dmxOutputSet</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Hysteresis level UP:</source>
        <translation>Umbral histéresis ALTO:</translation>
    </message>
    <message>
        <source>Hysteresis level DOWN:</source>
        <translation>Umbral histéresis BAJO:</translation>
    </message>
    <message>
        <source>DMX Channel Values</source>
        <translation>Valores de canales DMX</translation>
    </message>
    <message>
        <source>Minimal value:</source>
        <translation>Valor mínimo:</translation>
    </message>
    <message>
        <source>Maximal value:</source>
        <translation>Valor máximo:</translation>
    </message>
    <message>
        <source>Events Generation</source>
        <translation>Generación de eventos</translation>
    </message>
    <message>
        <source>From channel</source>
        <translation>Desde el canal</translation>
    </message>
    <message>
        <source>To channel</source>
        <translation>Hasta el canal</translation>
    </message>
    <message>
        <source>Number Of Channels</source>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>Output Channels Limit </source>
        <translation>Límite de canales de salida </translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Non-linear</source>
        <translation>No lineal</translation>
    </message>
    <message>
        <source>DMX Input Signal Transmission</source>
        <translation>Transmisión de la señal DMX de entrada</translation>
    </message>
    <message>
        <source>Mark Between Frame Time</source>
        <translation>Tiempo entre tramas (MBFT)</translation>
    </message>
    <message>
        <source> µs</source>
        <translation> µs</translation>
    </message>
    <message>
        <source>no delay</source>
        <translation>sin retardo</translation>
    </message>
    <message>
        <source>Set MBFT to</source>
        <translation>Fijar MBFT en</translation>
    </message>
</context>
<context>
    <name>dmxReloc_class</name>
    <message>
        <source>Fixture channel</source>
        <translation>Canal del aparato</translation>
    </message>
    <message>
        <source>DMX channel</source>
        <translation>Canal DMX</translation>
    </message>
    <message>
        <source>en</source>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>dmx_sheet_reader</name>
    <message>
        <source>The file is larger than %1 MB: it is no DMX sheet.</source>
        <translation>El archivo supera %1 MB: no es una hoja DMX.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file holds nothing but its first line.</source>
        <translation>El archivo solo contiene su primera línea.</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 MB: the file is no DMX sheet.</source>
        <translation>La línea %1 supera %2 MB: el archivo no es una hoja DMX.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 items; a sheet holds at most %3.</source>
        <translation>La línea %1 tiene %2 elementos; una hoja tiene como máximo %3.</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>¡No se puede abrir el archivo %1!</translation>
    </message>
    <message>
        <source>Invalid DMX sheet!</source>
        <translation>¡Hoja DMX no válida!</translation>
    </message>
    <message>
        <source>No valid scenes found!</source>
        <translation>¡No se han encontrado escenas válidas!</translation>
    </message>
    <message>
        <source>No valid masks found!</source>
        <translation>¡No se han encontrado máscaras válidas!</translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Importar escenas:</translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Importar máscaras:</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>elemento %1</translation>
    </message>
    <message>
        <source>items %1-%2</source>
        <translation>elementos %1-%2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canal %1</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>canales %1</translation>
    </message>
    <message>
        <source>rise times</source>
        <translation>tiempos de subida</translation>
    </message>
    <message>
        <source>durations</source>
        <translation>duraciones</translation>
    </message>
    <message>
        <source>fall times</source>
        <translation>tiempos de bajada</translation>
    </message>
    <message>
        <source>descriptions</source>
        <translation>descripciones</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1: %2 missing</source>
        <translation>%1 – faltan: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more item(s)</source>
        <translation>
            <numerusform>y %n elemento más</numerusform>
            <numerusform>y %n elementos más</numerusform>
        </translation>
    </message>
    <message>
        <source>The sheet does not hold these items whole:
%1

Import what it holds? The rest of these items stays as it is.</source>
        <translation>La hoja no contiene estos elementos completos:
%1

¿Importar lo que contiene? El resto de estos elementos queda como está.</translation>
    </message>
    <message>
        <source>Import what is there</source>
        <translation>Importar lo que hay</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The sheet gives no level, time or description for any item.</source>
        <translation>La hoja no da ningún nivel, tiempo ni descripción para ningún elemento.</translation>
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
        <translation>sin título...</translation>
    </message>
</context>
<context>
    <name>fixture_info</name>
    <message>
        <source>undefined!</source>
        <translation>¡sin definir!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>es</translation>
    </message>
    <message>
        <source>No description!</source>
        <translation>¡Sin descripción!</translation>
    </message>
    <message>
        <source>DMX channels from %1</source>
        <translation>Canales DMX de %1</translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> a %1</translation>
    </message>
    <message>
        <source>DMX channels: </source>
        <translation>Canales DMX: </translation>
    </message>
    <message>
        <source>Fixture No. %1</source>
        <translation>Aparato n.º %1</translation>
    </message>
    <message>
        <source>Position: %1 X %2</source>
        <translation>Posición: %1 X %2</translation>
    </message>
    <message>
        <source>Provider: %1</source>
        <translation>Fabricante: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modelo: %1</translation>
    </message>
    <message>
        <source>Variant: %1</source>
        <translation>Variante: %1</translation>
    </message>
    <message>
        <source>Label: &quot;%1&quot;</source>
        <translation>Etiqueta: «%1»</translation>
    </message>
</context>
<context>
    <name>gui_class</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Vistas</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>Ac&amp;tualización</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Abrir archivo</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Abrir un archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;Save file</source>
        <translation>&amp;Guardar archivo</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Guardar el archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear current configuration</source>
        <translation>Borrar la configuración actual</translation>
    </message>
    <message>
        <source>Operations on files and exit</source>
        <translation>Operaciones con archivos y salida</translation>
    </message>
    <message>
        <source>Change language to: </source>
        <translation>Cambiar idioma a: </translation>
    </message>
    <message>
        <source>Change application language</source>
        <translation>Cambiar el idioma de la aplicación</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Information about application</source>
        <translation>Información sobre la aplicación</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Seq. start</source>
        <translation>Inicio sec.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Evento interno</translation>
    </message>
    <message>
        <source>DMX In</source>
        <translation>Entr. DMX</translation>
    </message>
    <message>
        <source>DMX Out</source>
        <translation>Sal. DMX</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>R. C. Key</source>
        <translation>Tecla mando</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Enable / Disable Delay Times</source>
        <translation>Habilitar / inhabilitar retardos</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Escala de tiempo</translation>
    </message>
    <message>
        <source>Events Generator</source>
        <translation>Generador de eventos</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Enable Sunrise / Sunset Events</source>
        <translation>Eventos de amanecer / atardecer</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Detalles del proyecto</translation>
    </message>
    <message>
        <source>External fixtures library</source>
        <translation>Biblioteca externa de aparatos</translation>
    </message>
    <message>
        <source>Old style project definition file</source>
        <translation>Archivo de proyecto de formato antiguo</translation>
    </message>
    <message>
        <source>Choose an upgrade file for YVO ZR733 controller</source>
        <translation>Elegir un archivo de actualización para el controlador YVO ZR733</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Help</source>
        <translation>YVO Orvanta733 - Ayuda</translation>
    </message>
    <message>
        <source>Please call or send an email.</source>
        <translation>Llame o envíe un correo electrónico.</translation>
    </message>
    <message>
        <source>Software for ZR733 controller configuration.
Release:   </source>
        <translation>Software de configuración del controlador ZR733.
Versión:   </translation>
    </message>
    <message>
        <source>YVO Orvanta733 - About</source>
        <translation>YVO Orvanta733 - Acerca de</translation>
    </message>
    <message>
        <source>About Qt libraries: </source>
        <translation>Acerca de las bibliotecas Qt: </translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Interfaz USB</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>¡Error de control!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Cannot write new language!</source>
        <translation>¡No se puede guardar el nuevo idioma!</translation>
    </message>
    <message>
        <source>View &amp;Inputs</source>
        <translation>&amp;Entradas</translation>
    </message>
    <message>
        <source>Show inputs&apos; state in another window</source>
        <translation>Mostrar el estado de las entradas en otra ventana</translation>
    </message>
    <message>
        <source>View &amp;States</source>
        <translation>E&amp;stados</translation>
    </message>
    <message>
        <source>Show internal states in another window</source>
        <translation>Mostrar los estados internos en otra ventana</translation>
    </message>
    <message>
        <source>View &amp;DMX output</source>
        <translation>Sa&amp;lida DMX</translation>
    </message>
    <message>
        <source>Show DMX output channels in another window</source>
        <translation>Mostrar los canales DMX de salida en otra ventana</translation>
    </message>
    <message>
        <source>View DM&amp;X input</source>
        <translation>Entrada &amp;DMX</translation>
    </message>
    <message>
        <source>Show DMX input channels in another window</source>
        <translation>Mostrar los canales DMX de entrada en otra ventana</translation>
    </message>
    <message>
        <source>Design mode</source>
        <translation>Modo diseño</translation>
    </message>
    <message>
        <source>Check or modify your visualisation project</source>
        <translation>Comprobar o modificar el proyecto de visualización</translation>
    </message>
    <message>
        <source>Visualisation mode</source>
        <translation>Modo visualización</translation>
    </message>
    <message>
        <source>Visualise your show on the screen</source>
        <translation>Visualizar el show en pantalla</translation>
    </message>
    <message>
        <source>Close aux. &amp;windows</source>
        <translation>&amp;Cerrar ventanas aux.</translation>
    </message>
    <message>
        <source>Close all auxiliary windows</source>
        <translation>Cerrar todas las ventanas auxiliares</translation>
    </message>
    <message>
        <source>C&amp;heck upgrades</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Search for updates at YVO website</source>
        <translation>Buscar actualizaciones en la web de YVO</translation>
    </message>
    <message>
        <source>&amp;Upgrade ZR733</source>
        <translation>&amp;Actualizar ZR733</translation>
    </message>
    <message>
        <source>Send upgrade to ZR733 controller</source>
        <translation>Enviar la actualización al controlador ZR733</translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation>&amp;Verificar firmware</translation>
    </message>
    <message>
        <source>Verify firmware</source>
        <translation>Verificar firmware</translation>
    </message>
    <message>
        <source>How to get help</source>
        <translation>Cómo obtener ayuda</translation>
    </message>
    <message>
        <source>Auxiliary windows control</source>
        <translation>Gestión de ventanas auxiliares</translation>
    </message>
    <message>
        <source>Firmware version management</source>
        <translation>Gestión de versiones del firmware</translation>
    </message>
    <message>
        <source>Short informations about application</source>
        <translation>Información sobre la aplicación</translation>
    </message>
    <message>
        <source>Recalculate
project
times</source>
        <translation>Recalcular
tiempos
del proyecto</translation>
    </message>
    <message>
        <source>Enable communication
with external panels</source>
        <translation>Comunicación con
paneles externos</translation>
    </message>
    <message>
        <source>Start-up Time</source>
        <translation>Hora de arranque</translation>
    </message>
    <message>
        <source>Shut-down Time</source>
        <translation>Hora de apagado</translation>
    </message>
    <message>
        <source>Location latitude:</source>
        <translation>Latitud del lugar:</translation>
    </message>
    <message>
        <source>Location longitude:</source>
        <translation>Longitud del lugar:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Huso horario:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Leer de archivo</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Choose event:</source>
        <translation>Elegir evento:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Choose a file containing sunrise and sunset times</source>
        <translation>Elegir un archivo con las horas de amanecer y atardecer</translation>
    </message>
    <message>
        <source>CSV sheets (*.csv)</source>
        <translation>Hojas CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>¡No se puede abrir el archivo %1!</translation>
    </message>
    <message>
        <source>Cannot read times!</source>
        <translation>¡No se pueden leer las horas!</translation>
    </message>
    <message>
        <source>Choose a file to save sunrise and sunset times</source>
        <translation>Elegir el archivo donde guardar las horas de amanecer y atardecer</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>¡No se puede abrir el archivo «%1» para escribir!</translation>
    </message>
    <message>
        <source>Cannot save times!</source>
        <translation>¡No se pueden guardar las horas!</translation>
    </message>
    <message>
        <source>YVO</source>
        <translation>YVO</translation>
    </message>
    <message>
        <source>Telephone, fax and e-mail of the maker are given
in the documentation of your ZR733 controller.</source>
        <translation>El teléfono, el fax y el correo del fabricante figuran
en la documentación de su controlador ZR733.</translation>
    </message>
    <message>
        <source>The maker&apos;s full name, postal address, telephone, fax,
tax number and e-mail are given in the documentation
of your ZR733 controller.</source>
        <translation>La razón social, la dirección postal, el teléfono, el fax,
el NIF y el correo del fabricante figuran en la
documentación de su controlador ZR733.</translation>
    </message>
    <message>
        <source>Background image:</source>
        <translation>Imagen de fondo:</translation>
    </message>
    <message>
        <source>darkened</source>
        <translation>oscurecida</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Sketch image:</source>
        <translation>Imagen de boceto:</translation>
    </message>
    <message>
        <source>brightened</source>
        <translation>aclarada</translation>
    </message>
    <message>
        <source>Project area:</source>
        <translation>Área:</translation>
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
        <translation>Actualizar definiciones</translation>
    </message>
    <message>
        <source>Number of fixtures:</source>
        <translation>Número de aparatos:</translation>
    </message>
    <message>
        <source>Number of groups:</source>
        <translation>Número de grupos:</translation>
    </message>
    <message>
        <source>Project status:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <source>invalid!</source>
        <translation>¡no válido!</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Ocultar el monitor</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>no leído</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válido</translation>
    </message>
    <message>
        <source>sketch</source>
        <translation>boceto</translation>
    </message>
    <message>
        <source>background</source>
        <translation>fondo</translation>
    </message>
    <message>
        <source>Choose a %1 image for ZR733 visualisation project</source>
        <translation>Elegir una imagen (%1) para el proyecto de visualización ZR733</translation>
    </message>
    <message>
        <source>Image files (*.bmp; *.jpg; *.png)</source>
        <translation>Archivos de imagen (*.bmp; *.jpg; *.png)</translation>
    </message>
    <message>
        <source>No active library information!</source>
        <translation>¡No hay ninguna biblioteca activa!</translation>
    </message>
    <message>
        <source>Name field empty!</source>
        <translation>¡El campo del nombre está vacío!</translation>
    </message>
    <message>
        <source>Choose a library file!</source>
        <translation>¡Elija un archivo de biblioteca!</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leído</translation>
    </message>
    <message>
        <source>Choose a library file for ZR733 visualisation project</source>
        <translation>Elegir un archivo de biblioteca para el proyecto de visualización ZR733</translation>
    </message>
    <message>
        <source>Light Fixtures Libraries (*.fxl)</source>
        <translation>Bibliotecas de aparatos (*.fxl)</translation>
    </message>
    <message>
        <source>Choose a project file!</source>
        <translation>¡Elija un archivo de proyecto!</translation>
    </message>
    <message>
        <source>Choose a definition file for ZR733 visualisation project</source>
        <translation>Elegir un archivo de definición para el proyecto de visualización ZR733</translation>
    </message>
    <message>
        <source>Orvanta733 Visual Projects (*.zrp)</source>
        <translation>Proyectos visuales Orvanta733 (*.zrp)</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Check upgrades</source>
        <translation>YVO Orvanta733 - Actualizaciones</translation>
    </message>
    <message>
        <source>The maker&apos;s update web page is not known to this release.
New firmware and program releases are named in the
documentation of your ZR733 controller.</source>
        <translation>Esta versión no conoce la página de actualizaciones del fabricante.
Las nuevas versiones del firmware y del programa figuran
en la documentación de su controlador ZR733.</translation>
    </message>
    <message>
        <source>Event generated: %1</source>
        <translation>Evento generado: %1</translation>
    </message>
    <message>
        <source>Sunrise and sunset times
calculated for %1.</source>
        <translation>Horas de amanecer y atardecer
calculadas para %1.</translation>
    </message>
    <message>
        <source>The configuration has been changed.
Do you want to save the changes?</source>
        <translation>La configuración ha cambiado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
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
        <translation>sin título...</translation>
    </message>
</context>
<context>
    <name>internal_states_texts</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>sin título...</translation>
    </message>
</context>
<context>
    <name>lightEffect</name>
    <message>
        <source>Fixture No. %1 </source>
        <translation>Aparato n.º %1 </translation>
    </message>
    <message>
        <source>: undefined!</source>
        <translation>: ¡sin definir!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>modiFunc</name>
    <message>
        <source>Fixture channels setting</source>
        <translation>Ajuste de canales del aparato</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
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
        <translation>Detener monitorización</translation>
    </message>
</context>
<context>
    <name>program_copy</name>
    <message>
        <source>Some problems</source>
        <translation>Algunos problemas</translation>
    </message>
    <message>
        <source>Supress warnings</source>
        <translation>Ocultar avisos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Source program %1 does not exist!</source>
        <translation>¡El programa de origen %1 no existe!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Destination program %1 does exist!</source>
        <translation>¡El programa de destino %1 ya existe!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>¡Acción irrealizable!</translation>
    </message>
    <message>
        <source>Scene number limit exceeded!</source>
        <translation>¡Superado el número máximo de escenas!</translation>
    </message>
</context>
<context>
    <name>program_list</name>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Program steps limit exceed!</source>
        <translation>¡Superado el número máximo de pasos!</translation>
    </message>
</context>
<context>
    <name>reconnectDialog</name>
    <message>
        <source>Device not connected!</source>
        <translation>¡Dispositivo no conectado!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Previously connected controller is no longer available!</source>
        <translation>¡El controlador conectado antes ya no está disponible!</translation>
    </message>
    <message>
        <source>
Retry or choose another device to connect.</source>
        <translation>
Reintente o elija otro dispositivo.</translation>
    </message>
</context>
<context>
    <name>right_panel_widget</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Send config to ZR733</source>
        <translation>Enviar config al ZR733</translation>
    </message>
    <message>
        <source>Read config from ZR733</source>
        <translation>Leer config del ZR733</translation>
    </message>
    <message>
        <source>Save config to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Read config from file</source>
        <translation>Leer config de archivo</translation>
    </message>
    <message>
        <source>Clear config</source>
        <translation>Borrar config</translation>
    </message>
    <message>
        <source>Connect with ZR733</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect ZR733</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelado</translation>
    </message>
    <message>
        <source>Restart ZR733</source>
        <translation>Reiniciar ZR733</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>ZR733 Controller</source>
        <translation>Controlador ZR733</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>ZR733 working mode:</source>
        <translation>Modo del ZR733:</translation>
    </message>
    <message>
        <source>S/N ----</source>
        <translation>S/N ----</translation>
    </message>
    <message>
        <source>F/W ver. ----</source>
        <translation>Ver. F/W ----</translation>
    </message>
    <message>
        <source>Controller not frozen!</source>
        <translation>¡Controlador no congelado!</translation>
    </message>
    <message>
        <source>Controller still frozen!</source>
        <translation>¡Controlador aún congelado!</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <translation>¡Error al reiniciar!</translation>
    </message>
    <message>
        <source>Configuration not sent!</source>
        <translation>¡Configuración no enviada!</translation>
    </message>
    <message>
        <source>Configuration not read!</source>
        <translation>¡Configuración no leída!</translation>
    </message>
    <message>
        <source>Orvanta project description (*.cfg733;*.zrg)</source>
        <translation>Proyecto Orvanta (*.cfg733;*.zrg)</translation>
    </message>
    <message>
        <source>Orvanta 733 old-style config (*.cfg)</source>
        <translation>Config Orvanta 733 formato antiguo (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Elegir un archivo de proyecto para el controlador Zr733</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>Archivos de proyecto/config Orvanta 733 (*.cfg733;*.zrg;*.cfg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>A ZR733 controller is attached, but this user may not open it.
Install the program&apos;s udev rule (see README) and plug the controller in again.</source>
        <translation>Hay un controlador ZR733 conectado, pero este usuario no puede abrirlo.
Instale la regla udev del programa (vea README) y vuelva a conectar el controlador.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>scNoDlg</name>
    <message>
        <source>Choose scene or step</source>
        <translation>Elegir escena o paso</translation>
    </message>
    <message>
        <source>Choose scene number for visual design</source>
        <translation>Número de escena para el diseño</translation>
    </message>
    <message>
        <source>or program/step number</source>
        <translation>o programa/paso</translation>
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
        <translation>escena estática</translation>
    </message>
    <message>
        <source>Choose active scenes control range</source>
        <translation>Rango de control de escenas activas</translation>
    </message>
    <message>
        <source>Choose range and mode</source>
        <translation>Elegir rango y modo</translation>
    </message>
</context>
<context>
    <name>setStateClass</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>When set</source>
        <translation>Si activo</translation>
    </message>
    <message>
        <source>When unset</source>
        <translation>Si inactivo</translation>
    </message>
</context>
<context>
    <name>showDesc_class</name>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>timeRescaleDlg</name>
    <message>
        <source>%1x slower</source>
        <translation>%1x más lento</translation>
    </message>
    <message>
        <source>%1x faster</source>
        <translation>%1x más rápido</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Time scaling</source>
        <translation>Escala de tiempo</translation>
    </message>
    <message>
        <source>Some limits were reached!</source>
        <translation>¡Se han alcanzado algunos límites!</translation>
    </message>
</context>
<context>
    <name>timerEventSet</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
</context>
<context>
    <name>v_project</name>
    <message>
        <source>Incomplete fixture(s) found!</source>
        <translation>¡Se han encontrado aparatos incompletos!</translation>
    </message>
    <message>
        <source>All fixtures should be completely defined
before entering visualisation mode!</source>
        <translation>¡Todos los aparatos deben estar completamente definidos
antes de entrar en el modo visualización!</translation>
    </message>
    <message>
        <source>Incomplete data!</source>
        <translation>¡Datos incompletos!</translation>
    </message>
    <message>
        <source>Check item &quot;%1&quot;!</source>
        <translation>¡Compruebe el elemento «%1»!</translation>
    </message>
    <message>
        <source>Range boundary violation!</source>
        <translation>¡Límite de rango superado!</translation>
    </message>
    <message>
        <source>Fixture %1 violates range of group %2!</source>
        <translation>¡El aparato %1 sale del rango del grupo %2!</translation>
    </message>
    <message>
        <source>Range_</source>
        <translation>Range_</translation>
    </message>
    <message>
        <source>Removing groups by ranges</source>
        <translation>Eliminación de grupos por rangos</translation>
    </message>
    <message>
        <source>Removed %1 groups generated by active scenes!</source>
        <translation>¡Eliminados %1 grupos creados por las escenas activas!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>¡Archivo no válido!</translation>
    </message>
    <message>
        <source>This file is not a valid library file:
&quot;%1&quot;!</source>
        <translation>¡Este archivo no es una biblioteca válida:
«%1»!</translation>
    </message>
    <message>
        <source>New fixture definitiions</source>
        <translation>Nuevas definiciones de aparatos</translation>
    </message>
    <message>
        <source>All definition of fixtures in project
will be replaced from external library!</source>
        <translation>¡Todas las definiciones de aparatos del proyecto
se sustituirán por la biblioteca externa!</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Undefined fixture model</source>
        <translation>Modelo de aparato sin definir</translation>
    </message>
    <message>
        <source>This library does not contain definition
for fixture %1!</source>
        <translation>¡Esta biblioteca no contiene la definición
del aparato %1!</translation>
    </message>
    <message>
        <source>New fixture definitions</source>
        <translation>Nuevas definiciones de aparatos</translation>
    </message>
    <message>
        <source>All definition succesfully replaced!</source>
        <translation>¡Todas las definiciones se han sustituido!</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>¡No se puede abrir el archivo «%1»!</translation>
    </message>
    <message>
        <source>This file is not a valid project file:
&quot;%1&quot;!</source>
        <translation>¡Este archivo no es un proyecto válido:
«%1»!</translation>
    </message>
    <message>
        <source>This file holds more than one library:
&quot;%1&quot;!</source>
        <translation>Este archivo contiene más de una biblioteca:
¡«%1»!</translation>
    </message>
    <message>
        <source>This library file holds an element &quot;%2&quot; that belongs to no library:
&quot;%1&quot;!</source>
        <translation>Este archivo de biblioteca contiene un elemento «%2» que no pertenece a ninguna biblioteca:
¡«%1»!</translation>
    </message>
    <message>
        <source>This library file holds no fixture model:
&quot;%1&quot;!</source>
        <translation>Este archivo de biblioteca no contiene ningún modelo de aparato:
¡«%1»!</translation>
    </message>
    <message>
        <source>Item %2 is defined twice in this library file:
&quot;%1&quot;!</source>
        <translation>La entrada %2 está definida dos veces en este archivo de biblioteca:
¡«%1»!</translation>
    </message>
</context>
<context>
    <name>xml_report</name>
    <message>
        <source>Errors occured!</source>
        <translation>¡Se han producido errores!</translation>
    </message>
    <message>
        <source>Errors parsing file
&quot;%1&quot; occured!
Refer to &quot;xml_report.log&quot;.</source>
        <translation>¡Errores al leer el archivo
«%1»!
Consulte «xml_report.log».</translation>
    </message>
    <message>
        <source>File too large!</source>
        <translation>¡Archivo demasiado grande!</translation>
    </message>
    <message>
        <source>The file
&quot;%1&quot;
is larger than %2 MB, more than any such file can hold.
Nothing was read.</source>
        <translation>El archivo
«%1»
supera %2 MB, más de lo que puede contener un archivo así.
No se ha leído nada.</translation>
    </message>
</context>
<context>
    <name>zr733_controller_class</name>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Actions limit exceed!
The actions that do not fit are kept, but cannot be stored.</source>
        <translation>¡Superado el número máximo de acciones!
Las acciones que no caben se conservan, pero no se pueden almacenar.</translation>
    </message>
    <message>
        <source>Old-style file format!</source>
        <translation>¡Formato de archivo antiguo!</translation>
    </message>
    <message>
        <source>You have choosen old-style configuration file format!
Some informations will not be saved into file, and may get lost!
Continue anyway?</source>
        <translation>¡Ha elegido el formato antiguo de archivo de configuración!
¡Parte de la información no se guardará en el archivo y puede perderse!
¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Data write to file </source>
        <translation>Escritura de datos en el archivo </translation>
    </message>
    <message>
        <source>successful!</source>
        <translation>¡correcta!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>¡fallida!</translation>
    </message>
    <message>
        <source>Older version!</source>
        <translation>¡Versión anterior!</translation>
    </message>
    <message>
        <source>The file contains previous version of configuration!
To convert it into current format try get
a converting program from YVO website!</source>
        <translation>¡El archivo contiene una versión anterior de la configuración!
Para convertirla al formato actual, consiga
un programa de conversión en la web de YVO.</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>¡Archivo no válido!</translation>
    </message>
    <message>
        <source>This file is not a valid project description file:
&quot;%1&quot;</source>
        <translation>Este archivo no es un archivo de proyecto válido:
«%1»</translation>
    </message>
    <message>
        <source>Data read from file
    successful!</source>
        <translation>Lectura de datos del archivo
    ¡correcta!</translation>
    </message>
    <message>
        <source>Too many actions!
Only the first 8190 actions fit into the configuration.</source>
        <translation>¡Demasiadas acciones!
Solo caben en la configuración las 8190 primeras.</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

File corrupted.</source>
        <translation>Lectura de datos del archivo
       ¡fallida!

Archivo dañado.</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Not enough memory! Quitting!</source>
        <translation>¡Memoria insuficiente! ¡Cerrando!</translation>
    </message>
    <message>
        <source>Configuration error:</source>
        <translation>Error de configuración:</translation>
    </message>
    <message>
        <source>Coupling tables are not coherent!<byte value="xd"/>
The first one was taken.</source>
        <translation>¡Las tablas de acoplamiento no son coherentes!<byte value="xd"/>
Se tomó la primera.</translation>
    </message>
    <message>
        <source>The programs hold more steps than can be stored.
No time was rescaled.</source>
        <translation>Los programas tienen más pasos de los que se pueden almacenar.
No se ha reescalado ningún tiempo.</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Omitir este</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omitir todos</translation>
    </message>
    <message>
        <source>Incomplete file!</source>
        <translation>¡Archivo incompleto!</translation>
    </message>
    <message>
        <source>Not all days of year are properly described!
	Continue anyway?</source>
        <translation>¡No todos los días del año están bien descritos!
	¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>S/N </source>
        <translation>S/N </translation>
    </message>
    <message>
        <source>F/W ver. </source>
        <translation>Ver. F/W </translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation>Leyendo la configuración...</translation>
    </message>
    <message>
        <source>Configuration reading
successful!</source>
        <translation>Lectura de la configuración
¡correcta!</translation>
    </message>
    <message>
        <source>Configuration reading
 failed!</source>
        <translation>Lectura de la configuración
 ¡fallida!</translation>
    </message>
    <message>
        <source>Config and data writing
     failed!</source>
        <translation>Escritura de config y datos
     ¡fallida!</translation>
    </message>
    <message>
        <source>Sending configuration and data...</source>
        <translation>Enviando configuración y datos...</translation>
    </message>
    <message>
        <source>Config and data writing
     successful!</source>
        <translation>Escritura de config y datos
     ¡correcta!</translation>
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
        <translation>Interfaz USB</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>Protocol error!</source>
        <translation>¡Error de protocolo!</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Writing error!</source>
        <translation>¡Error de escritura!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>¡Error en la actualización!</translation>
    </message>
    <message>
        <source>Upgrade successful!</source>
        <translation>¡Actualización correcta!</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>¡Error de control!</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Verificación del firmware</translation>
    </message>
    <message>
        <source>Verification successful!</source>
        <translation>¡Verificación correcta!</translation>
    </message>
    <message>
        <source>Verification failed!</source>
        <translation>¡Error en la verificación!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; states!</source>
        <translation>¡No se puede leer el estado de las entradas!</translation>
    </message>
    <message>
        <source>Cannot establish monitoring!</source>
        <translation>¡No se puede establecer la monitorización!</translation>
    </message>
    <message>
        <source>Cannot initiate reading!</source>
        <translation>¡No se puede iniciar la lectura!</translation>
    </message>
    <message>
        <source>Reading error!</source>
        <translation>¡Error de lectura!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; configuration!</source>
        <translation>¡No se puede leer la configuración de las entradas!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Mando a distancia:</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>¡La operación ha fallado!</translation>
    </message>
    <message>
        <source>Time exceeded!</source>
        <translation>¡Tiempo agotado!</translation>
    </message>
    <message>
        <source>Invalid R. C. address!</source>
        <translation>¡Dirección del mando no válida!</translation>
    </message>
    <message>
        <source>Please select button!</source>
        <translation>¡Seleccione una tecla!</translation>
    </message>
    <message>
        <source>Divergent key!</source>
        <translation>¡Tecla divergente!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>¡Código de tecla no válido!</translation>
    </message>
    <message>
        <source>RCU key code reading failed!</source>
        <translation>¡Error al leer el código de tecla!</translation>
    </message>
    <message>
        <source>Invalid key code [%1]!</source>
        <translation>¡Código de tecla no válido [%1]!</translation>
    </message>
    <message>
        <source>Ambiguous R. C. address!</source>
        <translation>¡Dirección del mando ambigua!</translation>
    </message>
    <message>
        <source>RCU key code writing failed!</source>
        <translation>¡Error al escribir el código de tecla!</translation>
    </message>
    <message>
        <source>RCU address writing failed!</source>
        <translation>¡Error al escribir la dirección del mando!</translation>
    </message>
    <message>
        <source>RCU data saving failed!</source>
        <translation>¡Error al guardar los datos del mando!</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Archivo no encontrado: </translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>File reading error: </source>
        <translation>Error de lectura del archivo: </translation>
    </message>
    <message>
        <source>File </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source>
is not a proper upgrade file!</source>
        <translation>
¡no es un archivo de actualización válido!</translation>
    </message>
    <message>
        <source>The upgrade file is empty!</source>
        <translation>¡El archivo de actualización está vacío!</translation>
    </message>
    <message>
        <source>Allocation error: </source>
        <translation>Error de asignación: </translation>
    </message>
    <message>
        <source>CRC error in block %1</source>
        <translation>Error CRC en el bloque %1</translation>
    </message>
    <message>
        <source>Current version reading error!</source>
        <translation>¡Error al leer la versión actual!</translation>
    </message>
    <message>
        <source>This relaese of firmware is already installed!</source>
        <translation>¡Esta versión del firmware ya está instalada!</translation>
    </message>
    <message>
        <source>Do you really want to install older firmware release?</source>
        <translation>¿Seguro que quiere instalar una versión anterior del firmware?</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>Incorrect structure of block %1</source>
        <translation>Estructura incorrecta del bloque %1</translation>
    </message>
    <message>
        <source>Verification error: block %1
address 0x%2</source>
        <translation>Error de verificación: bloque %1
dirección 0x%2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Day %1: the time &quot;%2&quot; cannot be read.
Not all days of year are properly described!
	Continue anyway?</source>
        <translation>Día %1: no se puede leer la hora «%2».
¡No todos los días del año están bien descritos!
	¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>en</source>
        <translation>es</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Esto es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>No permission to read the file</source>
        <translation>Sin permiso de lectura del archivo</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

%1:
&quot;%2&quot;</source>
        <translation>Lectura de datos del archivo
       ¡fallida!

%1:
«%2»</translation>
    </message>
</context>
<context>
    <name>zrVGraph_class</name>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Invalid image file &quot;%1&quot;!</source>
        <translation>¡Archivo de imagen no válido «%1»!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: design mode</source>
        <translation>Visualización Orvanta733: modo diseño</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures on (offline)</source>
        <translation>Visualización Orvanta733: todos los aparatos encendidos (offline)</translation>
    </message>
    <message>
        <source>Light presentation</source>
        <translation>Presentación de luz</translation>
    </message>
    <message>
        <source>All fixt. on</source>
        <translation>Todos encendidos</translation>
    </message>
    <message>
        <source>Show channels offline</source>
        <translation>Canales offline</translation>
    </message>
    <message>
        <source>Show channels live</source>
        <translation>Canales en vivo</translation>
    </message>
    <message>
        <source>Live design</source>
        <translation>Diseño en vivo</translation>
    </message>
    <message>
        <source>Active scenes (compound)</source>
        <translation>Escenas activas (compuestas)</translation>
    </message>
    <message>
        <source>All fixt. off</source>
        <translation>Todos apagados</translation>
    </message>
    <message>
        <source>Choose scene no. (1)</source>
        <translation>Elegir escena n.º (1)</translation>
    </message>
    <message>
        <source>Group management</source>
        <translation>Gestión de grupos</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Edit fixture</source>
        <translation>Editar aparato</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Remove fixture</source>
        <translation>Quitar aparato</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Select this only</source>
        <translation>Seleccionar solo este</translation>
    </message>
    <message>
        <source>Group membership</source>
        <translation>Pertenencia a grupos</translation>
    </message>
    <message>
        <source>Add fixture</source>
        <translation>Añadir aparato</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Pegar del portapapeles</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Aclarar el fondo</translation>
    </message>
    <message>
        <source>Dimm background</source>
        <translation>Oscurecer el fondo</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures off (offline)</source>
        <translation>Visualización Orvanta733: todos los aparatos apagados (offline)</translation>
    </message>
    <message>
        <source>in motion</source>
        <translation>dinámica</translation>
    </message>
    <message>
        <source>static</source>
        <translation>estática</translation>
    </message>
    <message>
        <source>Active compound scene (range %1, %2)</source>
        <translation>Escena compuesta activa (rango %1, %2)</translation>
    </message>
    <message>
        <source>Program %1, step %2 (scene %3)</source>
        <translation>Programa %1, paso %2 (escena %3)</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>Choose range and mode (%1 %2)</source>
        <translation>Elegir rango y modo (%1 %2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1/%2)</source>
        <translation>Elegir escena n.º (%1/%2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1)</source>
        <translation>Elegir escena n.º (%1)</translation>
    </message>
    <message>
        <source>About this fixture...</source>
        <translation>Acerca de este aparato...</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Light control by groups</source>
        <translation>Control de luz por grupos</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Error del controlador</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>¡No conectado!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 offline</source>
        <translation>Visualización Orvanta733: %1 offline</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 live design</source>
        <translation>Visualización Orvanta733: %1 diseño en vivo</translation>
    </message>
    <message>
        <source>Cannot start DMX monitor!</source>
        <translation>¡No se puede iniciar el monitor DMX!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: live show</source>
        <translation>Visualización Orvanta733: show en vivo</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 </source>
        <translation>Visualización Orvanta733: %1 </translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1</source>
        <translation>Visualización Orvanta733: %1</translation>
    </message>
    <message>
        <source>Do you really want to replace compound scene #%1
with compound scene #%2 ?</source>
        <translation>¿Seguro que quiere sustituir la escena compuesta n.º %1
por la escena compuesta n.º %2?</translation>
    </message>
    <message>
        <source>Do you really want to replace scene #%1
with scene #%2 ?</source>
        <translation>¿Seguro que quiere sustituir la escena n.º %1
por la escena n.º %2?</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>¡Sí!</translation>
    </message>
</context>
</TS>
