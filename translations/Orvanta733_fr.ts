<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DTL_widget</name>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Jour seulement</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Nuit seulement</translation>
    </message>
    <message>
        <source>Set manually</source>
        <translation>Réglage manuel</translation>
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
        <translation>Visualisation YVO ZR733</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Select zoom</source>
        <translation>Choisir le zoom</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Éclaircir le fond</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select group</source>
        <translation>Sélectionner un groupe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Switch mode</source>
        <translation>Changer de mode</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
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
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Quick fixtures addressing</source>
        <translation>Adressage rapide des projecteurs</translation>
    </message>
    <message>
        <source>Show fixture list</source>
        <translation>Liste des projecteurs</translation>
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
        <translation>Événements</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation>Entrée DMX</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Événements internes</translation>
    </message>
    <message>
        <source>Delayed Events</source>
        <translation>Temporisations</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Télécommande</translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation>Sortie DMX</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Projet visuel</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Scènes actives</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Compound scenes edition</source>
        <translation>Édition des scènes composées</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descriptions</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Divers</translation>
    </message>
</context>
<context>
    <name>ModiFxt_class</name>
    <message>
        <source>Fixture No. %1</source>
        <translation>Projecteur n° %1</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>provider</comment>
        <translation>&lt;choisir&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>model</comment>
        <translation>&lt;choisir&gt;</translation>
    </message>
    <message>
        <source>&lt;choose one&gt;</source>
        <comment>variant</comment>
        <translation>&lt;choisir&gt;</translation>
    </message>
    <message>
        <source>basic</source>
        <translation>de base</translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Table de réaffectation (vide)</translation>
    </message>
    <message>
        <source>Relocation table</source>
        <translation>Table de réaffectation</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>Canaux DMX</translation>
    </message>
    <message>
        <source>The fixture&apos;s channels must lie within DMX channels 1 to 512:
choose a lower start channel!</source>
        <translation>Les canaux du projecteur doivent rester entre les canaux DMX 1 et 512&#xa0;:
choisissez un canal de départ plus bas&#xa0;!</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>The model chosen is in no fixtures library in use:
read its library again or choose another one!</source>
        <translation>Le modèle choisi ne figure dans aucune bibliothèque de projecteurs en service&#xa0;:
relisez sa bibliothèque ou choisissez-en un autre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ModiGrp_class</name>
    <message>
        <source>Membership of &quot;%1&quot;</source>
        <translation>Membres de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>-- no name --</source>
        <translation>-- sans nom --</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Set the group name!</source>
        <translation>Donnez un nom au groupe&#xa0;!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is reserved for the selected fixtures!
Choose another name!</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est réservé aux projecteurs sélectionnés&#xa0;!
Choisissez un autre nom&#xa0;!</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>StL_widget</name>
    <message>
        <source>State %1%2</source>
        <translation>État %1%2</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>sans titre...</translation>
    </message>
</context>
<context>
    <name>StateConds</name>
    <message>
        <source>State limits</source>
        <translation>Limites d&apos;état</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>admx512_sliders_widget</name>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Compound scene: </source>
        <translation>Scène composée&#xa0;: </translation>
    </message>
    <message>
        <source>Scene: </source>
        <translation>Scène&#xa0;: </translation>
    </message>
</context>
<context>
    <name>admx_slider_widget</name>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>aevents_clock_set_widget</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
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
        <translation>Je</translation>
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
        <translation>Di</translation>
    </message>
    <message>
        <source>Sunrise Event Delay</source>
        <translation>Décalage lever du soleil</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Timer</source>
        <comment>column name</comment>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <comment>column name</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <comment>timer with number</comment>
        <translation>Horaire %1</translation>
    </message>
    <message>
        <source>Timer
no. %1</source>
        <translation>Horaire
n° %1</translation>
    </message>
    <message>
        <source>      %1%2 h %3 min.</source>
        <translation>      %1%2 h %3 min.</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Sunset Event Delay</source>
        <translation>Décalage coucher du soleil</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Sunrise and sunset cannot both be delayed by -5 min.: the controller would take it for sun events switched off.</source>
        <translation>Lever et coucher du soleil ne peuvent pas être décalés tous deux de -5 min.&#xa0;: le contrôleur croirait les événements solaires désactivés.</translation>
    </message>
</context>
<context>
    <name>aevents_conf_widget</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>This delay is locked!</source>
        <translation>Cette temporisation est verrouillée&#xa0;!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> Valeur interdite&#xa0;!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Entrée de validation déjà définie&#xa0;: </translation>
    </message>
    <message>
        <source>Not pasted:</source>
        <translation>Non collé&#xa0;:</translation>
    </message>
    <message>
        <source>Enabling stands only on an input&apos;s events (Enable, Disable)
or on a key&apos;s &quot;pressed&quot; event (Toggle).</source>
        <translation>Une validation ne figure que dans les événements d&apos;une entrée (Autoriser, Interdire)
ou dans l&apos;événement «&#xa0;appuyée&#xa0;» d&apos;une touche (Inverser).</translation>
    </message>
</context>
<context>
    <name>aevents_dlyd_widget</name>
    <message>
        <source>Delay No.</source>
        <translation>Tempo n°</translation>
    </message>
    <message>
        <source>Delay 1</source>
        <translation>Tempo 1</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Durée tempo</translation>
    </message>
    <message>
        <source>Delay description:</source>
        <translation>Description de la tempo&#xa0;:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Tempo %1</translation>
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
        <translation>sans titre</translation>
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
        <translation>sans titre</translation>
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
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Input 1 (On)</source>
        <translation>Entrée 1 (On)</translation>
    </message>
    <message>
        <source>Input %1 (Off) - </source>
        <translation>Entrée %1 (Off) - </translation>
    </message>
    <message>
        <source>Input %1 (On) - </source>
        <translation>Entrée %1 (On) - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Input %1 (Off)</source>
        <translation>Entrée %1 (Off)</translation>
    </message>
    <message>
        <source>Input %1 (On)</source>
        <translation>Entrée %1 (On)</translation>
    </message>
    <message>
        <source>: Off</source>
        <translation>&#xa0;: Off</translation>
    </message>
    <message>
        <source>: On</source>
        <translation>&#xa0;: On</translation>
    </message>
</context>
<context>
    <name>aevents_ired_widget</name>
    <message>
        <source>pressed</source>
        <translation>appuyée</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>répétée</translation>
    </message>
    <message>
        <source>released</source>
        <translation>relâchée</translation>
    </message>
    <message>
        <source>pres.</source>
        <translation>app.</translation>
    </message>
    <message>
        <source>rept.</source>
        <translation>rép.</translation>
    </message>
    <message>
        <source>rlsd.</source>
        <translation>rel.</translation>
    </message>
    <message>
        <source>Btn %1 pres. - </source>
        <translation>Tch %1 app. - </translation>
    </message>
    <message>
        <source>Btn %1 rept. - </source>
        <translation>Tch %1 rép. - </translation>
    </message>
    <message>
        <source>Btn %1 rlsd. - </source>
        <translation>Tch %1 rel. - </translation>
    </message>
    <message>
        <source>R. C. Buttons</source>
        <translation>Touches télécommande</translation>
    </message>
    <message>
        <source>Button No. 1 pressed</source>
        <translation>Touche n° 1 appuyée</translation>
    </message>
    <message>
        <source>Btn %1 %2 - </source>
        <translation>Tch %1 %2 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Button No. %1</source>
        <translation>Touche n° %1</translation>
    </message>
</context>
<context>
    <name>aevents_page_frame</name>
    <message>
        <source>Event description:</source>
        <translation>Description de l&apos;événement&#xa0;:</translation>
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
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Geler</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Dégeler</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Inc. brightness</source>
        <translation>Augm. luminosité</translation>
    </message>
    <message>
        <source>Dec. brightness</source>
        <translation>Dim. luminosité</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Régler luminosité</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>On exclusif</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Pas suivant</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Augm. intensité</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Dim. intensité</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Régler intensité</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Interdire</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Panel </source>
        <translation>Panneau </translation>
    </message>
    <message>
        <source>Msg </source>
        <translation>Msg </translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence #%2!</source>
        <translation>La temporisation n° %1 est bloquée par la séquence n° %2&#xa0;!</translation>
    </message>
    <message>
        <source> Illegal value!</source>
        <translation> Valeur interdite&#xa0;!</translation>
    </message>
    <message>
        <source>Enabling input already defined: </source>
        <translation>Entrée de validation déjà définie&#xa0;: </translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>Temporisation déjà utilisée&#xa0;!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Échec de l&apos;action&#xa0;!</translation>
    </message>
    <message>
        <source>Some delays are blocked by sequences!</source>
        <translation>Des temporisations sont bloquées par des séquences&#xa0;!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>Trop de temporisations définies&#xa0;!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>aevents_tableview_widget</name>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Enabling</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Définir l&apos;état</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Sauvegarde show</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>DMX Transmission</source>
        <translation>Émission DMX</translation>
    </message>
    <message>
        <source>Msg for panel</source>
        <translation>Msg au panneau</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Scènes actives</translation>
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
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Geler</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Dégeler</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Exclusive on</source>
        <translation>On exclusif</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Akcja</comment>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Akcja</comment>
        <translation>Interdire</translation>
    </message>
    <message>
        <source>Toggle</source>
        <comment>Akcja</comment>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Pas suivant</translation>
    </message>
    <message>
        <source>Increase brightness</source>
        <translation>Augmenter luminosité</translation>
    </message>
    <message>
        <source>Decrease brightness</source>
        <translation>Diminuer luminosité</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Régler luminosité</translation>
    </message>
    <message>
        <source>Increase intensity</source>
        <translation>Augm. intensité</translation>
    </message>
    <message>
        <source>Decrease intensity</source>
        <translation>Dim. intensité</translation>
    </message>
    <message>
        <source>Set intensity</source>
        <translation>Régler intensité</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oups&#xa0;!</translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Panneau %1</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Msg %1</translation>
    </message>
    <message>
        <source>Night-time only</source>
        <translation>Nuit seulement</translation>
    </message>
    <message>
        <source>Daytime only</source>
        <translation>Jour seulement</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Daytime Limits</source>
        <translation>Jour/nuit</translation>
    </message>
    <message>
        <source>State Limits</source>
        <translation>États</translation>
    </message>
</context>
<context>
    <name>aevents_vkeys_widget</name>
    <message>
        <source>Internal Events</source>
        <translation>Événements internes</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Internal Event %1 - </source>
        <translation>Événement interne %1 - </translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Int. ev. %1 - </source>
        <translation>Év. int. %1 - </translation>
    </message>
    <message>
        <source>Internal Event %1</source>
        <translation>Événement interne %1</translation>
    </message>
</context>
<context>
    <name>amask_settings_widget</name>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Masque %1</translation>
    </message>
    <message>
        <source>Mask: %1</source>
        <translation>Masque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clear whole mask</source>
        <translation>Effacer tout le masque</translation>
    </message>
    <message>
        <source>Import / Export Masks</source>
        <translation>Import / export des masques</translation>
    </message>
    <message>
        <source>Relocate masks:</source>
        <translation>Décaler de&#xa0;:</translation>
    </message>
    <message>
        <source>Choose different source mask!</source>
        <translation>Choisissez un autre masque source&#xa0;!</translation>
    </message>
    <message>
        <source>Choose masks&apos; value sheet</source>
        <translation>Choisir la feuille de valeurs des masques</translation>
    </message>
    <message>
        <source>Choose file to save masks</source>
        <translation>Choisir le fichier où enregistrer les masques</translation>
    </message>
    <message>
        <source>Export masks:</source>
        <translation>Export des masques&#xa0;:</translation>
    </message>
    <message>
        <source>Required number of masks exceeds Excel limits!
Continue anyway?</source>
        <translation>Le nombre de masques demandé dépasse les limites d&apos;Excel&#xa0;!
Continuer quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) exported!</source>
        <translation>
            <numerusform>%n masque exporté&#xa0;!</numerusform>
            <numerusform>%n masques exportés&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Import des masques&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n mask(s) imported!</source>
        <translation>
            <numerusform>%n masque importé&#xa0;!</numerusform>
            <numerusform>%n masques importés&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Canaux individuels</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Canaux groupés</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Montée&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Descente&#xa0;:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinie</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Décocher</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Tout choisir ou...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>de </translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Choisir tous les</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Exécuter&#xa0;!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>le réglage des valeurs</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>au curseur</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>la copie</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>avec réaffectation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuration actuelle</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copier la plage&#xa0;:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Autre configuration</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Action inutile&#xa0;!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Choisir un fichier de projet pour le contrôleur Zr733</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Règle non respectée&#xa0;!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>Les temps ne peuvent pas être tous nuls&#xa0;!
La durée sera corrigée.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>Feuilles DMX YVO (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>Plage non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>Échec de l&apos;écriture du fichier %1&#xa0;!
Le fichier est resté inchangé.</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>Fichiers projet/config Orvanta 733 (*.cfg733;*.zrg;*.cfg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_delegate</name>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinie</translation>
    </message>
</context>
<context>
    <name>aprogram_conf_widget</name>
    <message>
        <source>Scene No.</source>
        <translation>Scène n°</translation>
    </message>
    <message>
        <source>Fade Up Time</source>
        <translation>Temps de montée</translation>
    </message>
    <message>
        <source>Duration | inf.</source>
        <translation>Durée | inf.</translation>
    </message>
    <message>
        <source>Fade Down Time</source>
        <translation>Temps de descente</translation>
    </message>
    <message>
        <source>Prog. Time</source>
        <translation>Temps prog.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>  infinite</source>
        <translation>  infinie</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Règle non respectée&#xa0;!</translation>
    </message>
    <message>
        <source>Both times cannot equal 0!
Duration will be fixed.</source>
        <translation>Les deux temps ne peuvent pas être nuls&#xa0;!
La durée sera corrigée.</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fix all steps</source>
        <translation>Corriger tous les pas</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>indéterminé</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>This action will remove last step from program.
	Really want to do so?</source>
        <translation>Cette action supprime le dernier pas du programme.
	Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
    <message>
        <source>About to remove a step from program.
	Really want to do so?</source>
        <translation>Un pas va être supprimé du programme.
	Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Copying failed!</source>
        <translation>Échec de la copie&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid selection!</source>
        <translation>Sélection non valide&#xa0;!</translation>
    </message>
    <message>
        <source>A program holds at most %1 steps: this paste removes %2 step(s) from the end of the program
and leaves out %3 of the copied steps.
	Really want to do so?</source>
        <translation>Un programme compte au plus %1 pas&#xa0;: ce collage supprime %2 pas à la fin du programme
et omet %3 des pas copiés.
	Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>Échec du collage&#xa0;!</translation>
    </message>
    <message>
        <source>Algorithm error?</source>
        <translation>Erreur d&apos;algorithme&#xa0;?</translation>
    </message>
</context>
<context>
    <name>aprogram_entry_delegate</name>
    <message>
        <source>Program </source>
        <translation>Programme </translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Pas </translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programme %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Pas %1</translation>
    </message>
</context>
<context>
    <name>aprogram_settings_widget</name>
    <message>
        <source>Edit current scene</source>
        <translation>Éditer la scène</translation>
    </message>
    <message>
        <source>Single Steps</source>
        <translation>Pas individuels</translation>
    </message>
    <message>
        <source>Groupped Steps</source>
        <translation>Pas groupés</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Program description:</source>
        <translation>Description du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Prog.&#xa0;:</translation>
    </message>
    <message>
        <source>Scenes&apos; Sequence</source>
        <translation>Suite des scènes</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Number of scenes in program:</source>
        <translation>Nombre de scènes du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Recurrences number:</source>
        <translation>Nombre de répétitions&#xa0;:</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinie</translation>
    </message>
    <message>
        <source>Chained event:</source>
        <translation>Événement enchaîné&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Sequence start</source>
        <translation>Départ de séquence</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Événement interne</translation>
    </message>
    <message>
        <source>Fade down time after break:</source>
        <translation>Descente après arrêt&#xa0;:</translation>
    </message>
    <message>
        <source>Do not use</source>
        <translation>Ne pas utiliser</translation>
    </message>
    <message>
        <source>Current scene description:</source>
        <translation>Description de la scène en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Décocher</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Tout choisir ou...</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Choisir tous les</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>from </source>
        <translation>de </translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Exécuter&#xa0;!</translation>
    </message>
    <message>
        <source>Scene No.:</source>
        <translation>Scène n°&#xa0;:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Montée&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinie</translation>
    </message>
    <message>
        <source>Unused scenes pool starts from</source>
        <translation>Scènes libres à partir de</translation>
    </message>
    <message>
        <source>Reverse steps&apos; order</source>
        <translation>Inverser l&apos;ordre des pas</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuration actuelle</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copier la plage&#xa0;:</translation>
    </message>
    <message>
        <source>Do not copy scenes</source>
        <translation>Ne pas copier les scènes</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Autre configuration</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Extra entries into existing programs:</source>
        <translation>Entrées supplémentaires dans les programmes&#xa0;:</translation>
    </message>
    <message>
        <source>Start Program</source>
        <translation>Programme de départ</translation>
    </message>
    <message>
        <source>From step</source>
        <translation>À partir du pas</translation>
    </message>
    <message>
        <source>As program</source>
        <translation>Comme programme</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Delay already in use!</source>
        <translation>Temporisation déjà utilisée&#xa0;!</translation>
    </message>
    <message>
        <source>Delay #%1 is blocked by sequence!
Corrected!</source>
        <translation>La temporisation n° %1 est bloquée par une séquence&#xa0;!
Corrigé&#xa0;!</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Program too short</source>
        <translation>Programme trop court</translation>
    </message>
    <message>
        <source>Invalid step</source>
        <translation>Pas non valide</translation>
    </message>
    <message>
        <source>Program exists!</source>
        <translation>Le programme existe&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to overwrite program No. %1?</source>
        <translation>Voulez-vous écraser le programme n° %1&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
    <message>
        <source>Extra Entries</source>
        <translation>Entrées supplémentaires</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>The programs did not all fit into the controller&apos;s memory when they were last stored,
so their earlier state cannot be restored. The programs stay as they are.</source>
        <translation>Les programmes ne tenaient pas tous dans la mémoire du contrôleur lors du dernier enregistrement,
leur état antérieur ne peut donc pas être restauré. Les programmes restent tels quels.</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Action inutile&#xa0;!</translation>
    </message>
    <message>
        <source>Choose another source!</source>
        <translation>Choisissez une autre source&#xa0;!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Action irréalisable&#xa0;!</translation>
    </message>
    <message>
        <source>Program number limit exceeded!</source>
        <translation>Nombre maximal de programmes dépassé&#xa0;!</translation>
    </message>
    <message>
        <source>You are warned!</source>
        <translation>Vous êtes prévenu&#xa0;!</translation>
    </message>
    <message>
        <source>Ranges are overlapping!
Do you really want to copy?</source>
        <translation>Les plages se chevauchent&#xa0;!
Voulez-vous vraiment copier&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Choisir un fichier de projet pour le contrôleur Zr733</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>Fichiers projet/config Orvanta 733 (*.zrg;*.cfg;*.cfg733);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programme&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>as_conf_widget</name>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Enable active scenes</source>
        <translation>Activer les scènes actives</translation>
    </message>
    <message>
        <source>Starting from scene</source>
        <translation>À partir de la scène</translation>
    </message>
    <message>
        <source>Starting int. event no.</source>
        <translation>Depuis l&apos;év. interne n°</translation>
    </message>
    <message>
        <source>Control channel no.</source>
        <translation>Canal de commande n°</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Montée&#xa0;:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Descente&#xa0;:</translation>
    </message>
    <message>
        <source>Sector ranges</source>
        <translation>Plages des secteurs</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Channel from</source>
        <translation>Canal de</translation>
    </message>
    <message>
        <source>Channel to</source>
        <translation>Canal à</translation>
    </message>
    <message>
        <source>Generate groups for visual project</source>
        <translation>Créer les groupes du projet visuel</translation>
    </message>
    <message>
        <source>Compose compound scenes</source>
        <translation>Composer les scènes composées</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>No enough memory!</source>
        <translation>Mémoire insuffisante&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot create necessary associations!</source>
        <translation>Impossible de créer les liens nécessaires&#xa0;!</translation>
    </message>
    <message>
        <source>Non separated ranges!</source>
        <translation>Plages non séparées&#xa0;!</translation>
    </message>
    <message>
        <source>Some ranges has shared channels.
You have to separate them!
Nothing is saved!</source>
        <translation>Des plages partagent des canaux.
Vous devez les séparer&#xa0;!
Rien n&apos;est enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid ranges!</source>
        <translation>Plages non valides&#xa0;!</translation>
    </message>
    <message>
        <source>Sector %1 reaches beyond channel 512.
Nothing is saved!</source>
        <translation>Le secteur %1 dépasse le canal 512.
Rien n&apos;est enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Scènes actives</translation>
    </message>
    <message>
        <source>The first scene, the first internal event and the control channel must be set.
Nothing is saved!</source>
        <translation>La première scène, le premier événement interne et le canal de commande doivent être définis.
Rien n&apos;est enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Range_%1</source>
        <translation>Range_%1</translation>
    </message>
    <message>
        <source>Motion detected in sector %1</source>
        <translation>Mouvement détecté dans le secteur %1</translation>
    </message>
    <message>
        <source>Immobility in sector %1</source>
        <translation>Immobilité dans le secteur %1</translation>
    </message>
    <message>
        <source>Active scenes control value changed to range %1</source>
        <translation>Commande des scènes actives passée à la plage %1</translation>
    </message>
    <message>
        <source>scenes %1</source>
        <translation>scènes %1</translation>
    </message>
    <message>
        <source>events of inputs %1</source>
        <translation>événements des entrées %1</translation>
    </message>
    <message>
        <source>internal events %1</source>
        <translation>événements internes %1</translation>
    </message>
    <message>
        <source>Apply replaces what you put into:
%1
Replace it?</source>
        <translation>Appliquer remplace ce que vous avez saisi dans&#xa0;:
%1
Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Fade times not set!</source>
        <translation>Temps de montée et de descente non définis&#xa0;!</translation>
    </message>
    <message>
        <source>Give the fade up and fade down times of the active scenes.
Nothing is saved!</source>
        <translation>Indiquez les temps de montée et de descente des scènes actives.
Rien n&apos;est enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Active scenes applied:
scenes %1-%2, internal events %3-%4.</source>
        <translation>Scènes actives appliquées&#xa0;:
scènes %1-%2, événements internes %3-%4.</translation>
    </message>
</context>
<context>
    <name>as_edit_widget</name>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>In motion</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Go to visual design mode</source>
        <translation>Passer en mode conception</translation>
    </message>
</context>
<context>
    <name>ascene_groups_widget</name>
    <message>
        <source>Select group:</source>
        <translation>Choisir le groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Group %1 members:</source>
        <translation>Membres du groupe %1&#xa0;:</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>Groupe n°</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add selected scene</source>
        <translation>Ajouter la scène choisie</translation>
    </message>
    <message>
        <source>Remove selected member</source>
        <translation>Retirer le membre choisi</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation>Rien à faire&#xa0;!</translation>
    </message>
    <message>
        <source>Scene %1 already coupled with group %2!</source>
        <translation>La scène %1 est déjà couplée au groupe %2&#xa0;!</translation>
    </message>
    <message>
        <source>Scene %1 is coupled with group %2!</source>
        <translation>La scène %1 est couplée au groupe %2&#xa0;!</translation>
    </message>
    <message>
        <source>
Do you really move it to group %1?</source>
        <translation>
Voulez-vous vraiment la déplacer dans le groupe %1&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Action irréalisable&#xa0;!</translation>
    </message>
    <message>
        <source>To many coupled scenes!</source>
        <translation>Trop de scènes couplées&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ascene_settings_widget</name>
    <message>
        <source>Coupled Scenes</source>
        <translation>Scènes couplées</translation>
    </message>
    <message>
        <source>Transparently from DMX input</source>
        <translation>En transparence de l&apos;entrée DMX</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Masquer le moniteur</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Sauver en</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Use of existing values</source>
        <translation>Valeurs existantes</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save as item</source>
        <translation>Enregistrer sous n°</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Mixed (bigger win)</source>
        <translation>Mixte (le plus haut)</translation>
    </message>
    <message>
        <source>Mixed linear</source>
        <translation>Mixte linéaire</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Invert + overwrite</source>
        <translation>Inverser + écraser</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>Scene: %1</source>
        <translation>Scène&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clear channels</source>
        <translation>Effacer les canaux</translation>
    </message>
    <message>
        <source>Import / Export Scenes</source>
        <translation>Import / export des scènes</translation>
    </message>
    <message>
        <source>Relocate scenes:</source>
        <translation>Décaler de&#xa0;:</translation>
    </message>
    <message>
        <source>Choose different source scene!</source>
        <translation>Choisissez une autre scène source&#xa0;!</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)</source>
        <translation>Fichiers projet/config Orvanta 733 (*.zrg;*.cfg;*.cfg733);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose DMX value sheet</source>
        <translation>Choisir la feuille de valeurs DMX</translation>
    </message>
    <message>
        <source>Choose file to save scenes</source>
        <translation>Choisir le fichier où enregistrer les scènes</translation>
    </message>
    <message>
        <source>Export scenes:</source>
        <translation>Export des scènes&#xa0;:</translation>
    </message>
    <message>
        <source>Required number of scenes exceeds Excel limits!
Continue anyway?</source>
        <translation>Le nombre de scènes demandé dépasse les limites d&apos;Excel&#xa0;!
Continuer quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) exported!</source>
        <translation>
            <numerusform>%n scène exportée&#xa0;!</numerusform>
            <numerusform>%n scènes exportées&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Import des scènes&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n scene(s) imported!</source>
        <translation>
            <numerusform>%n scène importée&#xa0;!</numerusform>
            <numerusform>%n scènes importées&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Erreur du contrôleur</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Échec de l&apos;action&#xa0;!</translation>
    </message>
    <message>
        <source>Improper firmware!</source>
        <translation>Firmware inadapté&#xa0;!</translation>
    </message>
    <message>
        <source>To use the temporary transparency feature
firmware version 3.01.000 or higher is required.
Please upgrade!
Or set transparency manually for programming time.</source>
        <translation>La transparence temporaire exige
le firmware 3.01.000 ou plus récent.
Veuillez faire la mise à jour&#xa0;!
Ou réglez la transparence à la main pendant la programmation.</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>Valeurs DMX de sortie</translation>
    </message>
    <message>
        <source>Data was not saved!</source>
        <translation>Les données n&apos;ont pas été enregistrées&#xa0;!</translation>
    </message>
    <message>
        <source>Bad choise!</source>
        <translation>Mauvais choix&#xa0;!</translation>
    </message>
    <message>
        <source>Single Channels</source>
        <translation>Canaux individuels</translation>
    </message>
    <message>
        <source>Groupped Channels</source>
        <translation>Canaux groupés</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Fade Up Time:</source>
        <translation>Montée&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Fade Down Time:</source>
        <translation>Descente&#xa0;:</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infinie</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Décocher</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Choose all or...</source>
        <translation>Tout choisir ou...</translation>
    </message>
    <message>
        <source>from </source>
        <translation>de </translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>In range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Choose every</source>
        <translation>Choisir tous les</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Exécuter&#xa0;!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>values setting</source>
        <translation>le réglage des valeurs</translation>
    </message>
    <message>
        <source>with slider</source>
        <translation>au curseur</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>la copie</translation>
    </message>
    <message>
        <source>with relocation</source>
        <translation>avec réaffectation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuration actuelle</translation>
    </message>
    <message>
        <source>Copy from range:</source>
        <translation>Copier la plage&#xa0;:</translation>
    </message>
    <message>
        <source>Another Configuration</source>
        <translation>Autre configuration</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Useless action!</source>
        <translation>Action inutile&#xa0;!</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Choisir un fichier de projet pour le contrôleur Zr733</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Rule broken!</source>
        <translation>Règle non respectée&#xa0;!</translation>
    </message>
    <message>
        <source>All times cannot equal 0!
Duration will be fixed.</source>
        <translation>Les temps ne peuvent pas être tous nuls&#xa0;!
La durée sera corrigée.</translation>
    </message>
    <message>
        <source>YVO DMX Sheets (*.dmx;*.csv)</source>
        <translation>Feuilles DMX YVO (*.dmx;*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Invalid range!</source>
        <translation>Plage non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot open file %1 to write!</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Writing file %1 failed!
The file was left as it was.</source>
        <translation>Échec de l&apos;écriture du fichier %1&#xa0;!
Le fichier est resté inchangé.</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>button</comment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>button</comment>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>aseq_conf_widget</name>
    <message>
        <source>Step No.</source>
        <translation>Pas n°</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Durée de tempo</translation>
    </message>
    <message>
        <source>Global Time</source>
        <translation>Temps global</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) </source>
        <translation>
            <numerusform>%n jour </numerusform>
            <numerusform>%n jours </numerusform>
        </translation>
    </message>
    <message>
        <source>finish</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Action failed!</source>
        <translation>Échec de l&apos;action&#xa0;!</translation>
    </message>
    <message>
        <source>To many delays defined!</source>
        <translation>Trop de temporisations définies&#xa0;!</translation>
    </message>
</context>
<context>
    <name>aseq_settings_widget</name>
    <message>
        <source>Sequences</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>Sequence No. %1</source>
        <translation>Séquence n° %1</translation>
    </message>
    <message>
        <source>Number of steps in sequence:</source>
        <translation>Nombre de pas de la séquence&#xa0;:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Finish
prev. step</source>
        <translation>Finir le
pas préc.</translation>
    </message>
    <message>
        <source>Seq. description:</source>
        <translation>Description séq.&#xa0;:</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>asettings_clock_widget</name>
    <message>
        <source>Use system date and time</source>
        <translation>Date et heure du système</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>Activer l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Été</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Adjustment:</source>
        <translation>Correction&#xa0;:</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Interface USB</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Overdue firmware version!</source>
        <translation>Version du firmware périmée&#xa0;!</translation>
    </message>
    <message>
        <source>Required core &quot;G&quot; or newer!</source>
        <translation>Cœur «&#xa0;G&#xa0;» ou plus récent requis&#xa0;!</translation>
    </message>
    <message>
        <source>Clock calibration setting
error!</source>
        <translation>Erreur de calibrage
de l&apos;horloge&#xa0;!</translation>
    </message>
    <message>
        <source>Date and time setting
error!</source>
        <translation>Erreur de réglage
de la date et de l&apos;heure&#xa0;!</translation>
    </message>
    <message>
        <source>Date and time setting
successful!</source>
        <translation>Date et heure
réglées&#xa0;!</translation>
    </message>
    <message>
        <source>Clock calibration setting
successful!</source>
        <translation>Calibrage de l&apos;horloge
réussi&#xa0;!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>asettings_descs_widget</name>
    <message>
        <source>States</source>
        <translation>États</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>RCU inputs</source>
        <translation>Touches télécommande</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Horaires</translation>
    </message>
    <message>
        <source>Delays ( Events: delay end )</source>
        <translation>Temporisations ( Événements&#xa0;: fin de tempo )</translation>
    </message>
    <message>
        <source>Sequences ( Events: sequence start )</source>
        <translation>Séquences ( Événements&#xa0;: départ de séquence )</translation>
    </message>
    <message>
        <source>Events: DMX input</source>
        <translation>Événements&#xa0;: entrée DMX</translation>
    </message>
    <message>
        <source>Events: DMX output</source>
        <translation>Événements&#xa0;: sortie DMX</translation>
    </message>
    <message>
        <source>Events: internal</source>
        <translation>Événements&#xa0;: internes</translation>
    </message>
    <message>
        <source>Events: input state changed</source>
        <translation>Événements&#xa0;: changement d&apos;entrée</translation>
    </message>
    <message>
        <source>Events: RCU keys events</source>
        <translation>Événements&#xa0;: touches télécommande</translation>
    </message>
    <message>
        <source>Choose description category: </source>
        <translation>Catégorie de description&#xa0;: </translation>
    </message>
    <message>
        <source>State </source>
        <translation>État </translation>
    </message>
    <message>
        <source>Panel %1</source>
        <translation>Panneau %1</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>Mask %1</source>
        <translation>Masque %1</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Programme %1</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Horaire %1</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Temporisation %1</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Séquence %1</translation>
    </message>
    <message>
        <source>Channel %1: %2</source>
        <translation>Canal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Internal event %1</source>
        <translation>Événement interne %1</translation>
    </message>
    <message>
        <source>Input %1: %2</source>
        <translation>Entrée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Btn %1: %2</source>
        <translation>Tch %1&#xa0;: %2</translation>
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
        <translation>appuyée</translation>
    </message>
    <message>
        <source>repeated</source>
        <translation>répétée</translation>
    </message>
    <message>
        <source>released</source>
        <translation>relâchée</translation>
    </message>
</context>
<context>
    <name>asettings_dmx_in_widget</name>
    <message>
        <source>Limit input DMX channels to:</source>
        <translation>Limiter les canaux DMX d&apos;entrée à&#xa0;:</translation>
    </message>
    <message>
        <source>Checked channels can set scenes&apos; and masks&apos; phases</source>
        <translation>Les canaux cochés peuvent régler les phases des scènes et des masques</translation>
    </message>
    <message>
        <source>Choose all</source>
        <translation>Tout choisir</translation>
    </message>
    <message>
        <source>or choose every</source>
        <translation>ou choisir tous les</translation>
    </message>
    <message>
        <source>In range from</source>
        <translation>Dans la plage de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Décocher</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Execute!</source>
        <translation>Exécuter&#xa0;!</translation>
    </message>
    <message>
        <source>Active Scenes control channel</source>
        <translation>Canal de commande des scènes actives</translation>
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
        <translation>Réglage du canal</translation>
    </message>
    <message>
        <source>DMX Channel: %1</source>
        <translation>Canal DMX&#xa0;: %1</translation>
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
        <translation>Inutilisée</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Contact NO</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Contact NF</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>column name</comment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Input Type</source>
        <comment>column name</comment>
        <translation>Type d&apos;entrée</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrée %1</translation>
    </message>
</context>
<context>
    <name>asettings_ired_tab</name>
    <message>
        <source>Orvanta RCU Settings (*.rcu)</source>
        <translation>Réglages télécommande Orvanta (*.rcu)</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>column name</comment>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>column name</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column name</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Lire le fichier</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Read from controller</source>
        <translation>Lire le contrôleur</translation>
    </message>
    <message>
        <source>Send to controller</source>
        <translation>Envoyer au contrôleur</translation>
    </message>
    <message>
        <source>Clear settings</source>
        <translation>Effacer les réglages</translation>
    </message>
    <message>
        <source>Current system address:</source>
        <translation>Adresse système actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>System Address</source>
        <translation>Adresse système</translation>
    </message>
    <message>
        <source>Do not use RCU</source>
        <translation>Sans télécommande</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forcée</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Get from RCU</source>
        <translation>Lire la télécommande</translation>
    </message>
    <message>
        <source>Selected Button</source>
        <translation>Touche choisie</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Inutilisée</translation>
    </message>
    <message>
        <source>Forced code</source>
        <translation>Code forcé</translation>
    </message>
    <message>
        <source>Get code from RCU</source>
        <translation>Code de la télécommande</translation>
    </message>
    <message>
        <source>Button description</source>
        <translation>Description de la touche</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Btn %1</source>
        <translation>Tch %1</translation>
    </message>
    <message>
        <source>undetermined</source>
        <translation>indéterminé</translation>
    </message>
    <message>
        <source>Choose a RCU settings file for ZR733 controller</source>
        <translation>Choisir un fichier de réglages télécommande pour le contrôleur ZR733</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;» en écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Undetermined RCU address value!</source>
        <translation>Adresse de télécommande indéterminée&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid system address value!</source>
        <translation>Adresse système non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Undetermined key codes table!</source>
        <translation>Table des codes de touches indéterminée&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid key number!</source>
        <translation>Numéro de touche non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>Code de touche non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Télécommande&#xa0;:</translation>
    </message>
    <message>
        <source>Key codes and system address
read from the controller (%1).</source>
        <translation>Codes des touches et adresse système
lus dans le contrôleur (%1).</translation>
    </message>
    <message>
        <source>Key codes and system address
sent to the controller (%1) and saved there.</source>
        <translation>Codes des touches et adresse système
envoyés au contrôleur (%1) et enregistrés.</translation>
    </message>
    <message>
        <source>The system address, the 64 key codes and the
button descriptions will be cleared. Clear them?</source>
        <translation>L&apos;adresse système, les 64 codes de touches et les
descriptions des touches seront effacés. Les effacer&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Erreur de données&#xa0;!</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Fichier non valide&#xa0;!</translation>
    </message>
    <message>
        <source>This file is not a valid RCU settings file:
&quot;%1&quot;!</source>
        <translation>Ce fichier n&apos;est pas un fichier de réglages télécommande valide&#xa0;:
«&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>The controller takes key codes 0 to 63 only.
These buttons will be sent as not used:
%1
Send to the controller?</source>
        <translation>Le contrôleur n&apos;accepte que les codes de touche de 0 à 63.
Ces touches seront envoyées comme inutilisées&#xa0;:
%1
Envoyer au contrôleur&#xa0;?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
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
        <translation>Réaffectation des canaux DMX</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>clearConf</name>
    <message>
        <source>Clear configuration</source>
        <translation>Effacer la configuration</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Chained Events</source>
        <translation>Événements enchaînés</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descriptions</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Horaires</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>DMX Inputs</source>
        <translation>Entrées DMX</translation>
    </message>
    <message>
        <source>Clear settings:</source>
        <translation>Effacer&#xa0;:</translation>
    </message>
    <message>
        <source>Internal Events</source>
        <translation>Événements internes</translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation>Sorties DMX</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>State &amp;&amp; Daytime Limits</source>
        <translation>Limites d&apos;état &amp;&amp; jour/nuit</translation>
    </message>
    <message>
        <source>Delays &amp;&amp; Sequences</source>
        <translation>Temporisations &amp;&amp; séquences</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>Sun Related Events</source>
        <translation>Événements solaires</translation>
    </message>
    <message>
        <source>Visual Project</source>
        <translation>Projet visuel</translation>
    </message>
    <message>
        <source>Active Scenes</source>
        <translation>Scènes actives</translation>
    </message>
</context>
<context>
    <name>ctrlChnls</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Projecteurs&#xa0;: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ctrlEffects</name>
    <message>
        <source>Fixture %1</source>
        <translation>Projecteur %1</translation>
    </message>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>Channel %1:%2 : </source>
        <translation>Canal %1:%2&#xa0;: </translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>Canal %1&#xa0;: </translation>
    </message>
    <message>
        <source>No light control channels!</source>
        <translation>Aucun canal de commande de lumière&#xa0;!</translation>
    </message>
    <message>
        <source>Fixtures: </source>
        <translation>Projecteurs&#xa0;: </translation>
    </message>
    <message>
        <source>Light control</source>
        <translation>Commande de la lumière</translation>
    </message>
</context>
<context>
    <name>ctrl_monitor</name>
    <message>
        <source>Show inputs&apos; states</source>
        <translation>États des entrées</translation>
    </message>
    <message>
        <source>Show input DMX values</source>
        <translation>Valeurs DMX d&apos;entrée</translation>
    </message>
    <message>
        <source>Show output DMX values</source>
        <translation>Valeurs DMX de sortie</translation>
    </message>
    <message>
        <source>Show internal states</source>
        <translation>États internes</translation>
    </message>
    <message>
        <source>Refresh rate (ms)</source>
        <translation>Rafraîch. (ms)</translation>
    </message>
    <message>
        <source>Controller Monitoring</source>
        <translation>Surveillance du contrôleur</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Erreur du contrôleur</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Improper version</source>
        <translation>Version inadaptée</translation>
    </message>
    <message>
        <source>This feature requests firmware version 3.00.0004 or higher!</source>
        <translation>Cette fonction exige le firmware 3.00.0004 ou plus récent&#xa0;!</translation>
    </message>
    <message>
        <source>Inputs&apos; states</source>
        <translation>États des entrées</translation>
    </message>
    <message>
        <source>Input DMX values</source>
        <translation>Valeurs DMX d&apos;entrée</translation>
    </message>
    <message>
        <source>Output DMX values</source>
        <translation>Valeurs DMX de sortie</translation>
    </message>
    <message>
        <source>Internal states</source>
        <translation>États internes</translation>
    </message>
    <message>
        <source>Active states</source>
        <translation>États actifs</translation>
    </message>
    <message>
        <source>Active scenes</source>
        <translation>Scènes actives</translation>
    </message>
    <message>
        <source>Active programs</source>
        <translation>Programmes actifs</translation>
    </message>
    <message>
        <source>Active masks</source>
        <translation>Masques actifs</translation>
    </message>
    <message>
        <source>Active delays</source>
        <translation>Temporisations actives</translation>
    </message>
</context>
<context>
    <name>delayTimeEdit</name>
    <message>
        <source>Defined</source>
        <translation>Défini</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dgTimeRescale</name>
    <message>
        <source>Time scaling</source>
        <translation>Échelle de temps</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Sans changement</translation>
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
        <translation>Descriptions</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Position actuelle</translation>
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
        <translation>Rotation</translation>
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
        <translation>Puissance réduite à</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Fabricant&#xa0;:</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante&#xa0;:</translation>
    </message>
    <message>
        <source>DMX channels</source>
        <translation>Canaux DMX</translation>
    </message>
    <message>
        <source>starting from </source>
        <translation>à partir de </translation>
    </message>
    <message>
        <source>Relocation table (empty)</source>
        <translation>Table de réaffectation (vide)</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Nombre de canaux</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dlgGroups</name>
    <message>
        <source>Group management</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Members:</source>
        <translation>Membres&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Tout ajouter</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Autres&#xa0;:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>dmxOutputSet</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Hysteresis level UP:</source>
        <translation>Seuil d&apos;hystérésis HAUT&#xa0;:</translation>
    </message>
    <message>
        <source>Hysteresis level DOWN:</source>
        <translation>Seuil d&apos;hystérésis BAS&#xa0;:</translation>
    </message>
    <message>
        <source>DMX Channel Values</source>
        <translation>Valeurs des canaux DMX</translation>
    </message>
    <message>
        <source>Minimal value:</source>
        <translation>Valeur minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Maximal value:</source>
        <translation>Valeur maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Events Generation</source>
        <translation>Génération d&apos;événements</translation>
    </message>
    <message>
        <source>From channel</source>
        <translation>Du canal</translation>
    </message>
    <message>
        <source>To channel</source>
        <translation>Au canal</translation>
    </message>
    <message>
        <source>Number Of Channels</source>
        <translation>Nombre de canaux</translation>
    </message>
    <message>
        <source>Output Channels Limit </source>
        <translation>Limite des canaux de sortie </translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Non-linear</source>
        <translation>Non linéaire</translation>
    </message>
    <message>
        <source>DMX Input Signal Transmission</source>
        <translation>Transmission du signal DMX d&apos;entrée</translation>
    </message>
    <message>
        <source>Mark Between Frame Time</source>
        <translation>Temps entre trames (MBFT)</translation>
    </message>
    <message>
        <source> µs</source>
        <translation> µs</translation>
    </message>
    <message>
        <source>no delay</source>
        <translation>sans délai</translation>
    </message>
    <message>
        <source>Set MBFT to</source>
        <translation>Régler le MBFT à</translation>
    </message>
</context>
<context>
    <name>dmxReloc_class</name>
    <message>
        <source>Fixture channel</source>
        <translation>Canal du projecteur</translation>
    </message>
    <message>
        <source>DMX channel</source>
        <translation>Canal DMX</translation>
    </message>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>dmx_sheet_reader</name>
    <message>
        <source>The file is larger than %1 MB: it is no DMX sheet.</source>
        <translation>Le fichier dépasse %1 Mo&#xa0;: ce n&apos;est pas une feuille DMX.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds nothing but its first line.</source>
        <translation>Le fichier ne contient que sa première ligne.</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 MB: the file is no DMX sheet.</source>
        <translation>La ligne %1 dépasse %2 Mo&#xa0;: le fichier n&apos;est pas une feuille DMX.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 items; a sheet holds at most %3.</source>
        <translation>La ligne %1 contient %2 éléments&#xa0;; une feuille en contient au plus %3.</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Mémoire insuffisante&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid DMX sheet!</source>
        <translation>Feuille DMX non valide&#xa0;!</translation>
    </message>
    <message>
        <source>No valid scenes found!</source>
        <translation>Aucune scène valide trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>No valid masks found!</source>
        <translation>Aucun masque valide trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Import scenes:</source>
        <translation>Import des scènes&#xa0;:</translation>
    </message>
    <message>
        <source>Import masks:</source>
        <translation>Import des masques&#xa0;:</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>items %1-%2</source>
        <translation>éléments %1-%2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canal %1</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>canaux %1</translation>
    </message>
    <message>
        <source>rise times</source>
        <translation>temps de montée</translation>
    </message>
    <message>
        <source>durations</source>
        <translation>durées</translation>
    </message>
    <message>
        <source>fall times</source>
        <translation>temps de descente</translation>
    </message>
    <message>
        <source>descriptions</source>
        <translation>descriptions</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1: %2 missing</source>
        <translation>%1 – manque&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more item(s)</source>
        <translation>
            <numerusform>et %n autre élément</numerusform>
            <numerusform>et %n autres éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>The sheet does not hold these items whole:
%1

Import what it holds? The rest of these items stays as it is.</source>
        <translation>La feuille ne contient pas ces éléments en entier&#xa0;:
%1

Importer ce qu&apos;elle contient&#xa0;? Le reste de ces éléments reste inchangé.</translation>
    </message>
    <message>
        <source>Import what is there</source>
        <translation>Importer ce qui existe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The sheet gives no level, time or description for any item.</source>
        <translation>La feuille ne donne ni niveau, ni temps, ni description pour aucun élément.</translation>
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
        <translation>sans titre...</translation>
    </message>
</context>
<context>
    <name>fixture_info</name>
    <message>
        <source>undefined!</source>
        <translation>non défini&#xa0;!</translation>
    </message>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>No description!</source>
        <translation>Sans description&#xa0;!</translation>
    </message>
    <message>
        <source>DMX channels from %1</source>
        <translation>Canaux DMX de %1</translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> à %1</translation>
    </message>
    <message>
        <source>DMX channels: </source>
        <translation>Canaux DMX&#xa0;: </translation>
    </message>
    <message>
        <source>Fixture No. %1</source>
        <translation>Projecteur n° %1</translation>
    </message>
    <message>
        <source>Position: %1 X %2</source>
        <translation>Position&#xa0;: %1 X %2</translation>
    </message>
    <message>
        <source>Provider: %1</source>
        <translation>Fabricant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modèle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Variant: %1</source>
        <translation>Variante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Label: &quot;%1&quot;</source>
        <translation>Étiquette&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>gui_class</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Mise à jour</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Ouvrir un fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;Save file</source>
        <translation>&amp;Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Enregistrer le fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Effa&amp;cer</translation>
    </message>
    <message>
        <source>Clear current configuration</source>
        <translation>Effacer la configuration actuelle</translation>
    </message>
    <message>
        <source>Operations on files and exit</source>
        <translation>Opérations sur les fichiers et sortie</translation>
    </message>
    <message>
        <source>Change language to: </source>
        <translation>Changer la langue&#xa0;: </translation>
    </message>
    <message>
        <source>Change application language</source>
        <translation>Changer la langue de l&apos;application</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Information about application</source>
        <translation>Informations sur l&apos;application</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Seq. start</source>
        <translation>Départ séq.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>Internal Event</source>
        <translation>Évén. interne</translation>
    </message>
    <message>
        <source>DMX In</source>
        <translation>Entrée DMX</translation>
    </message>
    <message>
        <source>DMX Out</source>
        <translation>Sortie DMX</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>R. C. Key</source>
        <translation>Touche TC</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Enable / Disable Delay Times</source>
        <translation>Autoriser / interdire les temporisations</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Échelle de temps</translation>
    </message>
    <message>
        <source>Events Generator</source>
        <translation>Générateur d&apos;événements</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Enable Sunrise / Sunset Events</source>
        <translation>Événements lever / coucher du soleil</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Détails du projet</translation>
    </message>
    <message>
        <source>External fixtures library</source>
        <translation>Bibliothèque externe de projecteurs</translation>
    </message>
    <message>
        <source>Old style project definition file</source>
        <translation>Fichier de projet ancien format</translation>
    </message>
    <message>
        <source>Choose an upgrade file for YVO ZR733 controller</source>
        <translation>Choisir un fichier de mise à jour pour le contrôleur YVO ZR733</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Help</source>
        <translation>YVO Orvanta733 - Aide</translation>
    </message>
    <message>
        <source>Please call or send an email.</source>
        <translation>Veuillez appeler ou envoyer un e-mail.</translation>
    </message>
    <message>
        <source>Software for ZR733 controller configuration.
Release:   </source>
        <translation>Logiciel de configuration du contrôleur ZR733.
Version&#xa0;:   </translation>
    </message>
    <message>
        <source>YVO Orvanta733 - About</source>
        <translation>YVO Orvanta733 - À propos</translation>
    </message>
    <message>
        <source>About Qt libraries: </source>
        <translation>À propos des bibliothèques Qt&#xa0;: </translation>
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
        <translation>Départ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>Non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>USB Interface</source>
        <translation>Interface USB</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>Erreur de commande&#xa0;!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot write new language!</source>
        <translation>Impossible d&apos;enregistrer la nouvelle langue&#xa0;!</translation>
    </message>
    <message>
        <source>View &amp;Inputs</source>
        <translation>&amp;Entrées</translation>
    </message>
    <message>
        <source>Show inputs&apos; state in another window</source>
        <translation>Afficher l&apos;état des entrées dans une autre fenêtre</translation>
    </message>
    <message>
        <source>View &amp;States</source>
        <translation>É&amp;tats</translation>
    </message>
    <message>
        <source>Show internal states in another window</source>
        <translation>Afficher les états internes dans une autre fenêtre</translation>
    </message>
    <message>
        <source>View &amp;DMX output</source>
        <translation>&amp;Sortie DMX</translation>
    </message>
    <message>
        <source>Show DMX output channels in another window</source>
        <translation>Afficher les canaux DMX de sortie dans une autre fenêtre</translation>
    </message>
    <message>
        <source>View DM&amp;X input</source>
        <translation>Entrée &amp;DMX</translation>
    </message>
    <message>
        <source>Show DMX input channels in another window</source>
        <translation>Afficher les canaux DMX d&apos;entrée dans une autre fenêtre</translation>
    </message>
    <message>
        <source>Design mode</source>
        <translation>Mode conception</translation>
    </message>
    <message>
        <source>Check or modify your visualisation project</source>
        <translation>Vérifier ou modifier votre projet de visualisation</translation>
    </message>
    <message>
        <source>Visualisation mode</source>
        <translation>Mode visualisation</translation>
    </message>
    <message>
        <source>Visualise your show on the screen</source>
        <translation>Visualiser votre show à l&apos;écran</translation>
    </message>
    <message>
        <source>Close aux. &amp;windows</source>
        <translation>&amp;Fermer les fenêtres aux.</translation>
    </message>
    <message>
        <source>Close all auxiliary windows</source>
        <translation>Fermer toutes les fenêtres auxiliaires</translation>
    </message>
    <message>
        <source>C&amp;heck upgrades</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Search for updates at YVO website</source>
        <translation>Rechercher des mises à jour sur le site YVO</translation>
    </message>
    <message>
        <source>&amp;Upgrade ZR733</source>
        <translation>&amp;Mettre à jour le ZR733</translation>
    </message>
    <message>
        <source>Send upgrade to ZR733 controller</source>
        <translation>Envoyer la mise à jour au contrôleur ZR733</translation>
    </message>
    <message>
        <source>&amp;Verify firmware</source>
        <translation>&amp;Vérifier le firmware</translation>
    </message>
    <message>
        <source>Verify firmware</source>
        <translation>Vérifier le firmware</translation>
    </message>
    <message>
        <source>How to get help</source>
        <translation>Comment obtenir de l&apos;aide</translation>
    </message>
    <message>
        <source>Auxiliary windows control</source>
        <translation>Gestion des fenêtres auxiliaires</translation>
    </message>
    <message>
        <source>Firmware version management</source>
        <translation>Gestion des versions du firmware</translation>
    </message>
    <message>
        <source>Short informations about application</source>
        <translation>Informations sur l&apos;application</translation>
    </message>
    <message>
        <source>Recalculate
project
times</source>
        <translation>Recalculer
les temps
du projet</translation>
    </message>
    <message>
        <source>Enable communication
with external panels</source>
        <translation>Communication avec
les panneaux externes</translation>
    </message>
    <message>
        <source>Start-up Time</source>
        <translation>Heure de démarrage</translation>
    </message>
    <message>
        <source>Shut-down Time</source>
        <translation>Heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>Location latitude:</source>
        <translation>Latitude du lieu&#xa0;:</translation>
    </message>
    <message>
        <source>Location longitude:</source>
        <translation>Longitude du lieu&#xa0;:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Lire le fichier</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Choose event:</source>
        <translation>Choisir l&apos;événement&#xa0;:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Choose a file containing sunrise and sunset times</source>
        <translation>Choisir un fichier des heures de lever et coucher du soleil</translation>
    </message>
    <message>
        <source>CSV sheets (*.csv)</source>
        <translation>Feuilles CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot read times!</source>
        <translation>Impossible de lire les heures&#xa0;!</translation>
    </message>
    <message>
        <source>Choose a file to save sunrise and sunset times</source>
        <translation>Choisir le fichier où enregistrer les heures de lever et coucher du soleil</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; to write!</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;» en écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot save times!</source>
        <translation>Impossible d&apos;enregistrer les heures&#xa0;!</translation>
    </message>
    <message>
        <source>YVO</source>
        <translation>YVO</translation>
    </message>
    <message>
        <source>Telephone, fax and e-mail of the maker are given
in the documentation of your ZR733 controller.</source>
        <translation>Le téléphone, le fax et l&apos;e-mail du fabricant figurent
dans la documentation de votre contrôleur ZR733.</translation>
    </message>
    <message>
        <source>The maker&apos;s full name, postal address, telephone, fax,
tax number and e-mail are given in the documentation
of your ZR733 controller.</source>
        <translation>Le nom complet, l&apos;adresse postale, le téléphone, le fax,
le numéro fiscal et l&apos;e-mail du fabricant figurent dans
la documentation de votre contrôleur ZR733.</translation>
    </message>
    <message>
        <source>Background image:</source>
        <translation>Image de fond&#xa0;:</translation>
    </message>
    <message>
        <source>darkened</source>
        <translation>assombrie</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Sketch image:</source>
        <translation>Image d&apos;esquisse&#xa0;:</translation>
    </message>
    <message>
        <source>brightened</source>
        <translation>éclaircie</translation>
    </message>
    <message>
        <source>Project area:</source>
        <translation>Surface&#xa0;:</translation>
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
        <translation>Actualiser les définitions</translation>
    </message>
    <message>
        <source>Number of fixtures:</source>
        <translation>Nombre de projecteurs&#xa0;:</translation>
    </message>
    <message>
        <source>Number of groups:</source>
        <translation>Nombre de groupes&#xa0;:</translation>
    </message>
    <message>
        <source>Project status:</source>
        <translation>État du projet&#xa0;:</translation>
    </message>
    <message>
        <source>invalid!</source>
        <translation>non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Hide monitor window</source>
        <translation>Masquer le moniteur</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lu</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>sketch</source>
        <translation>d&apos;esquisse</translation>
    </message>
    <message>
        <source>background</source>
        <translation>de fond</translation>
    </message>
    <message>
        <source>Choose a %1 image for ZR733 visualisation project</source>
        <translation>Choisir une image %1 pour le projet de visualisation ZR733</translation>
    </message>
    <message>
        <source>Image files (*.bmp; *.jpg; *.png)</source>
        <translation>Fichiers image (*.bmp; *.jpg; *.png)</translation>
    </message>
    <message>
        <source>No active library information!</source>
        <translation>Aucune bibliothèque active&#xa0;!</translation>
    </message>
    <message>
        <source>Name field empty!</source>
        <translation>Le champ du nom est vide&#xa0;!</translation>
    </message>
    <message>
        <source>Choose a library file!</source>
        <translation>Choisissez un fichier de bibliothèque&#xa0;!</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>Choose a library file for ZR733 visualisation project</source>
        <translation>Choisir un fichier de bibliothèque pour le projet de visualisation ZR733</translation>
    </message>
    <message>
        <source>Light Fixtures Libraries (*.fxl)</source>
        <translation>Bibliothèques de projecteurs (*.fxl)</translation>
    </message>
    <message>
        <source>Choose a project file!</source>
        <translation>Choisissez un fichier de projet&#xa0;!</translation>
    </message>
    <message>
        <source>Choose a definition file for ZR733 visualisation project</source>
        <translation>Choisir un fichier de définition pour le projet de visualisation ZR733</translation>
    </message>
    <message>
        <source>Orvanta733 Visual Projects (*.zrp)</source>
        <translation>Projets visuels Orvanta733 (*.zrp)</translation>
    </message>
    <message>
        <source>YVO Orvanta733 - Check upgrades</source>
        <translation>YVO Orvanta733 - Mises à jour</translation>
    </message>
    <message>
        <source>The maker&apos;s update web page is not known to this release.
New firmware and program releases are named in the
documentation of your ZR733 controller.</source>
        <translation>La page de mises à jour du fabricant n&apos;est pas connue de cette version.
Les nouvelles versions du firmware et du programme sont indiquées
dans la documentation de votre contrôleur ZR733.</translation>
    </message>
    <message>
        <source>Event generated: %1</source>
        <translation>Événement généré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sunrise and sunset times
calculated for %1.</source>
        <translation>Heures de lever et coucher du soleil
calculées pour %1.</translation>
    </message>
    <message>
        <source>The configuration has been changed.
Do you want to save the changes?</source>
        <translation>La configuration a été modifiée.
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>inKey_class</name>
    <message>
        <source>%1: Off</source>
        <translation>%1&#xa0;: Off</translation>
    </message>
    <message>
        <source>Undef.</source>
        <translation>Indéf.</translation>
    </message>
    <message>
        <source>%1: On</source>
        <translation>%1&#xa0;: On</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>sans titre...</translation>
    </message>
</context>
<context>
    <name>internal_states_texts</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>no description...</source>
        <translation>sans titre...</translation>
    </message>
</context>
<context>
    <name>lightEffect</name>
    <message>
        <source>Fixture No. %1 </source>
        <translation>Projecteur n° %1 </translation>
    </message>
    <message>
        <source>: undefined!</source>
        <translation>: non défini&#xa0;!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>modiFunc</name>
    <message>
        <source>Fixture channels setting</source>
        <translation>Réglage des canaux du projecteur</translation>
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
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>Stop monitoring</source>
        <translation>Arrêter la surveillance</translation>
    </message>
</context>
<context>
    <name>program_copy</name>
    <message>
        <source>Some problems</source>
        <translation>Quelques problèmes</translation>
    </message>
    <message>
        <source>Supress warnings</source>
        <translation>Masquer les avertissements</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Source program %1 does not exist!</source>
        <translation>Le programme source %1 n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Destination program %1 does exist!</source>
        <translation>Le programme de destination %1 existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Unrealisable action!</source>
        <translation>Action irréalisable&#xa0;!</translation>
    </message>
    <message>
        <source>Scene number limit exceeded!</source>
        <translation>Nombre maximal de scènes dépassé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>program_list</name>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Program steps limit exceed!</source>
        <translation>Nombre maximal de pas de programme dépassé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>reconnectDialog</name>
    <message>
        <source>Device not connected!</source>
        <translation>Appareil non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Previously connected controller is no longer available!</source>
        <translation>Le contrôleur connecté auparavant n&apos;est plus disponible&#xa0;!</translation>
    </message>
    <message>
        <source>
Retry or choose another device to connect.</source>
        <translation>
Réessayez ou choisissez un autre appareil.</translation>
    </message>
</context>
<context>
    <name>right_panel_widget</name>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Send config to ZR733</source>
        <translation>Envoyer au ZR733</translation>
    </message>
    <message>
        <source>Read config from ZR733</source>
        <translation>Lire le ZR733</translation>
    </message>
    <message>
        <source>Save config to file</source>
        <translation>Enregistrer la config</translation>
    </message>
    <message>
        <source>Read config from file</source>
        <translation>Lire une config</translation>
    </message>
    <message>
        <source>Clear config</source>
        <translation>Effacer la config</translation>
    </message>
    <message>
        <source>Connect with ZR733</source>
        <translation>Connecter ZR733</translation>
    </message>
    <message>
        <source>Disconnect ZR733</source>
        <translation>Déconnecter ZR733</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Gel</translation>
    </message>
    <message>
        <source>Restart ZR733</source>
        <translation>Redémarrer ZR733</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>ZR733 Controller</source>
        <translation>Contrôleur ZR733</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>État&#xa0;: </translation>
    </message>
    <message>
        <source>ZR733 working mode:</source>
        <translation>Mode du ZR733&#xa0;:</translation>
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
        <translation>Contrôleur non gelé&#xa0;!</translation>
    </message>
    <message>
        <source>Controller still frozen!</source>
        <translation>Contrôleur toujours gelé&#xa0;!</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <comment>QMessageBox</comment>
        <translation>Non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <translation>Échec du redémarrage&#xa0;!</translation>
    </message>
    <message>
        <source>Configuration not sent!</source>
        <translation>Configuration non envoyée&#xa0;!</translation>
    </message>
    <message>
        <source>Configuration not read!</source>
        <translation>Configuration non lue&#xa0;!</translation>
    </message>
    <message>
        <source>Orvanta project description (*.cfg733;*.zrg)</source>
        <translation>Projet Orvanta (*.cfg733;*.zrg)</translation>
    </message>
    <message>
        <source>Orvanta 733 old-style config (*.cfg)</source>
        <translation>Config Orvanta 733 ancien format (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose a project description file for Zr733 controller</source>
        <translation>Choisir un fichier de projet pour le contrôleur Zr733</translation>
    </message>
    <message>
        <source>Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)</source>
        <translation>Fichiers projet/config Orvanta 733 (*.cfg733;*.zrg;*.cfg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>A ZR733 controller is attached, but this user may not open it.
Install the program&apos;s udev rule (see README) and plug the controller in again.</source>
        <translation>Un contrôleur ZR733 est branché, mais cet utilisateur n&apos;a pas le droit de l&apos;ouvrir.
Installez la règle udev du programme (voir README) et rebranchez le contrôleur.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>scNoDlg</name>
    <message>
        <source>Choose scene or step</source>
        <translation>Choisir une scène ou un pas</translation>
    </message>
    <message>
        <source>Choose scene number for visual design</source>
        <translation>Numéro de scène pour la conception</translation>
    </message>
    <message>
        <source>or program/step number</source>
        <translation>ou programme/pas</translation>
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
        <translation>scène statique</translation>
    </message>
    <message>
        <source>Choose active scenes control range</source>
        <translation>Plage de commande des scènes actives</translation>
    </message>
    <message>
        <source>Choose range and mode</source>
        <translation>Choisir la plage et le mode</translation>
    </message>
</context>
<context>
    <name>setStateClass</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>When set</source>
        <translation>Si actif</translation>
    </message>
    <message>
        <source>When unset</source>
        <translation>Si inactif</translation>
    </message>
</context>
<context>
    <name>showDesc_class</name>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>timeRescaleDlg</name>
    <message>
        <source>%1x slower</source>
        <translation>%1x plus lent</translation>
    </message>
    <message>
        <source>%1x faster</source>
        <translation>%1x plus rapide</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Sans changement</translation>
    </message>
    <message>
        <source>Time scaling</source>
        <translation>Échelle de temps</translation>
    </message>
    <message>
        <source>Some limits were reached!</source>
        <translation>Certaines limites ont été atteintes&#xa0;!</translation>
    </message>
</context>
<context>
    <name>timerEventSet</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Jour de semaine</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
</context>
<context>
    <name>v_project</name>
    <message>
        <source>Incomplete fixture(s) found!</source>
        <translation>Projecteur(s) incomplet(s) trouvé(s)&#xa0;!</translation>
    </message>
    <message>
        <source>All fixtures should be completely defined
before entering visualisation mode!</source>
        <translation>Tous les projecteurs doivent être entièrement définis
avant de passer en mode visualisation&#xa0;!</translation>
    </message>
    <message>
        <source>Incomplete data!</source>
        <translation>Données incomplètes&#xa0;!</translation>
    </message>
    <message>
        <source>Check item &quot;%1&quot;!</source>
        <translation>Vérifiez l&apos;élément «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Range boundary violation!</source>
        <translation>Limite de plage dépassée&#xa0;!</translation>
    </message>
    <message>
        <source>Fixture %1 violates range of group %2!</source>
        <translation>Le projecteur %1 sort de la plage du groupe %2&#xa0;!</translation>
    </message>
    <message>
        <source>Range_</source>
        <translation>Range_</translation>
    </message>
    <message>
        <source>Removing groups by ranges</source>
        <translation>Suppression des groupes par plages</translation>
    </message>
    <message>
        <source>Removed %1 groups generated by active scenes!</source>
        <translation>%1 groupes créés par les scènes actives supprimés&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Fichier non valide&#xa0;!</translation>
    </message>
    <message>
        <source>This file is not a valid library file:
&quot;%1&quot;!</source>
        <translation>Ce fichier n&apos;est pas une bibliothèque valide&#xa0;:
«&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>New fixture definitiions</source>
        <translation>Nouvelles définitions de projecteurs</translation>
    </message>
    <message>
        <source>All definition of fixtures in project
will be replaced from external library!</source>
        <translation>Toutes les définitions de projecteurs du projet
seront remplacées par la bibliothèque externe&#xa0;!</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Undefined fixture model</source>
        <translation>Modèle de projecteur non défini</translation>
    </message>
    <message>
        <source>This library does not contain definition
for fixture %1!</source>
        <translation>Cette bibliothèque ne contient pas de définition
pour le projecteur %1&#xa0;!</translation>
    </message>
    <message>
        <source>New fixture definitions</source>
        <translation>Nouvelles définitions de projecteurs</translation>
    </message>
    <message>
        <source>All definition succesfully replaced!</source>
        <translation>Toutes les définitions ont été remplacées&#xa0;!</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;!</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>This file is not a valid project file:
&quot;%1&quot;!</source>
        <translation>Ce fichier n&apos;est pas un projet valide&#xa0;:
«&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>This file holds more than one library:
&quot;%1&quot;!</source>
        <translation>Ce fichier contient plus d&apos;une bibliothèque&#xa0;:
«&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>This library file holds an element &quot;%2&quot; that belongs to no library:
&quot;%1&quot;!</source>
        <translation>Ce fichier de bibliothèque contient un élément «&#xa0;%2&#xa0;» qui n&apos;appartient à aucune bibliothèque&#xa0;:
«&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>This library file holds no fixture model:
&quot;%1&quot;!</source>
        <translation>Ce fichier de bibliothèque ne contient aucun modèle de projecteur&#xa0;:
«&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Item %2 is defined twice in this library file:
&quot;%1&quot;!</source>
        <translation>L&apos;élément %2 est défini deux fois dans ce fichier de bibliothèque&#xa0;:
«&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
</context>
<context>
    <name>xml_report</name>
    <message>
        <source>Errors occured!</source>
        <translation>Des erreurs sont survenues&#xa0;!</translation>
    </message>
    <message>
        <source>Errors parsing file
&quot;%1&quot; occured!
Refer to &quot;xml_report.log&quot;.</source>
        <translation>Des erreurs sont survenues à la lecture du fichier
«&#xa0;%1&#xa0;»&#xa0;!
Voir «&#xa0;xml_report.log&#xa0;».</translation>
    </message>
    <message>
        <source>File too large!</source>
        <translation>Fichier trop volumineux&#xa0;!</translation>
    </message>
    <message>
        <source>The file
&quot;%1&quot;
is larger than %2 MB, more than any such file can hold.
Nothing was read.</source>
        <translation>Le fichier
« %1 »
dépasse %2 Mo, plus qu&apos;un tel fichier ne peut contenir.
Rien n&apos;a été lu.</translation>
    </message>
</context>
<context>
    <name>zr733_controller_class</name>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Actions limit exceed!
The actions that do not fit are kept, but cannot be stored.</source>
        <translation>Nombre maximal d&apos;actions dépassé&#xa0;!
Les actions en trop sont conservées, mais ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>Old-style file format!</source>
        <translation>Ancien format de fichier&#xa0;!</translation>
    </message>
    <message>
        <source>You have choosen old-style configuration file format!
Some informations will not be saved into file, and may get lost!
Continue anyway?</source>
        <translation>Vous avez choisi l&apos;ancien format de fichier de configuration&#xa0;!
Certaines informations ne seront pas enregistrées et peuvent être perdues&#xa0;!
Continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Data write to file </source>
        <translation>Écriture des données dans le fichier </translation>
    </message>
    <message>
        <source>successful!</source>
        <translation>réussie&#xa0;!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>échouée&#xa0;!</translation>
    </message>
    <message>
        <source>Older version!</source>
        <translation>Version plus ancienne&#xa0;!</translation>
    </message>
    <message>
        <source>The file contains previous version of configuration!
To convert it into current format try get
a converting program from YVO website!</source>
        <translation>Le fichier contient une version antérieure de la configuration&#xa0;!
Pour la convertir au format actuel, procurez-vous
un programme de conversion sur le site YVO&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid file!</source>
        <translation>Fichier non valide&#xa0;!</translation>
    </message>
    <message>
        <source>This file is not a valid project description file:
&quot;%1&quot;</source>
        <translation>Ce fichier n&apos;est pas un fichier de projet valide&#xa0;:
«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Data read from file
    successful!</source>
        <translation>Lecture des données du fichier
    réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Too many actions!
Only the first 8190 actions fit into the configuration.</source>
        <translation>Trop d&apos;actions&#xa0;!
Seules les 8190 premières actions tiennent dans la configuration.</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

File corrupted.</source>
        <translation>Lecture des données du fichier
       échouée&#xa0;!

Fichier corrompu.</translation>
    </message>
    <message>
        <source>Orvanta733</source>
        <translation>Orvanta733</translation>
    </message>
    <message>
        <source>Not enough memory! Quitting!</source>
        <translation>Mémoire insuffisante&#xa0;! Fermeture&#xa0;!</translation>
    </message>
    <message>
        <source>Configuration error:</source>
        <translation>Erreur de configuration&#xa0;:</translation>
    </message>
    <message>
        <source>Coupling tables are not coherent!<byte value="xd"/>
The first one was taken.</source>
        <translation>Les tables de couplage sont incohérentes&#xa0;!<byte value="xd"/>
La première a été retenue.</translation>
    </message>
    <message>
        <source>The programs hold more steps than can be stored.
No time was rescaled.</source>
        <translation>Les programmes ont plus de pas que la mémoire n&apos;en peut contenir.
Aucun temps n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Skip this</source>
        <translation>Passer celui-ci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout passer</translation>
    </message>
    <message>
        <source>Incomplete file!</source>
        <translation>Fichier incomplet&#xa0;!</translation>
    </message>
    <message>
        <source>Not all days of year are properly described!
	Continue anyway?</source>
        <translation>Tous les jours de l&apos;année ne sont pas correctement décrits&#xa0;!
	Continuer quand même&#xa0;?</translation>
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
        <translation>Lecture de la configuration...</translation>
    </message>
    <message>
        <source>Configuration reading
successful!</source>
        <translation>Lecture de la configuration
réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Configuration reading
 failed!</source>
        <translation>Lecture de la configuration
 échouée&#xa0;!</translation>
    </message>
    <message>
        <source>Config and data writing
     failed!</source>
        <translation>Écriture de la config et des données
     échouée&#xa0;!</translation>
    </message>
    <message>
        <source>Sending configuration and data...</source>
        <translation>Envoi de la configuration et des données...</translation>
    </message>
    <message>
        <source>Config and data writing
     successful!</source>
        <translation>Écriture de la config et des données
     réussie&#xa0;!</translation>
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
        <translation>Interface USB</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Protocol error!</source>
        <translation>Erreur de protocole&#xa0;!</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Writing error!</source>
        <translation>Erreur d&apos;écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Échec de la mise à jour&#xa0;!</translation>
    </message>
    <message>
        <source>Upgrade successful!</source>
        <translation>Mise à jour réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Control error!</source>
        <translation>Erreur de commande&#xa0;!</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Vérification du firmware</translation>
    </message>
    <message>
        <source>Verification successful!</source>
        <translation>Vérification réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Verification failed!</source>
        <translation>Échec de la vérification&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; states!</source>
        <translation>Impossible de lire l&apos;état des entrées&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot establish monitoring!</source>
        <translation>Impossible d&apos;établir la surveillance&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot initiate reading!</source>
        <translation>Impossible de lancer la lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Reading error!</source>
        <translation>Erreur de lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot read inputs&apos; configuration!</source>
        <translation>Impossible de lire la configuration des entrées&#xa0;!</translation>
    </message>
    <message>
        <source>Remote control:</source>
        <translation>Télécommande&#xa0;:</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>Échec de l&apos;opération&#xa0;!</translation>
    </message>
    <message>
        <source>Time exceeded!</source>
        <translation>Délai dépassé&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid R. C. address!</source>
        <translation>Adresse de télécommande non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please select button!</source>
        <translation>Veuillez choisir une touche&#xa0;!</translation>
    </message>
    <message>
        <source>Divergent key!</source>
        <translation>Touche divergente&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid key code!</source>
        <translation>Code de touche non valide&#xa0;!</translation>
    </message>
    <message>
        <source>RCU key code reading failed!</source>
        <translation>Échec de lecture du code de touche&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid key code [%1]!</source>
        <translation>Code de touche non valide [%1]&#xa0;!</translation>
    </message>
    <message>
        <source>Ambiguous R. C. address!</source>
        <translation>Adresse de télécommande ambiguë&#xa0;!</translation>
    </message>
    <message>
        <source>RCU key code writing failed!</source>
        <translation>Échec d&apos;écriture du code de touche&#xa0;!</translation>
    </message>
    <message>
        <source>RCU address writing failed!</source>
        <translation>Échec d&apos;écriture de l&apos;adresse de télécommande&#xa0;!</translation>
    </message>
    <message>
        <source>RCU data saving failed!</source>
        <translation>Échec de l&apos;enregistrement des données de télécommande&#xa0;!</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Fichier introuvable&#xa0;: </translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Mémoire insuffisante&#xa0;!</translation>
    </message>
    <message>
        <source>File reading error: </source>
        <translation>Erreur de lecture du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>File </source>
        <translation>Le fichier </translation>
    </message>
    <message>
        <source>
is not a proper upgrade file!</source>
        <translation>
n&apos;est pas un fichier de mise à jour valide&#xa0;!</translation>
    </message>
    <message>
        <source>The upgrade file is empty!</source>
        <translation>Le fichier de mise à jour est vide&#xa0;!</translation>
    </message>
    <message>
        <source>Allocation error: </source>
        <translation>Erreur d&apos;allocation&#xa0;: </translation>
    </message>
    <message>
        <source>CRC error in block %1</source>
        <translation>Erreur CRC dans le bloc %1</translation>
    </message>
    <message>
        <source>Current version reading error!</source>
        <translation>Erreur de lecture de la version actuelle&#xa0;!</translation>
    </message>
    <message>
        <source>This relaese of firmware is already installed!</source>
        <translation>Cette version du firmware est déjà installée&#xa0;!</translation>
    </message>
    <message>
        <source>Do you really want to install older firmware release?</source>
        <translation>Voulez-vous vraiment installer une version plus ancienne du firmware&#xa0;?</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
    <message>
        <source>Incorrect structure of block %1</source>
        <translation>Structure incorrecte du bloc %1</translation>
    </message>
    <message>
        <source>Verification error: block %1
address 0x%2</source>
        <translation>Erreur de vérification&#xa0;: bloc %1
adresse 0x%2</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Day %1: the time &quot;%2&quot; cannot be read.
Not all days of year are properly described!
	Continue anyway?</source>
        <translation>Jour %1&#xa0;: l&apos;heure «&#xa0;%2&#xa0;» ne peut pas être lue.
Tous les jours de l&apos;année ne sont pas correctement décrits&#xa0;!
	Continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Ceci est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>No permission to read the file</source>
        <translation>Lecture du fichier non autorisée</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Data read from file
       failed!

%1:
&quot;%2&quot;</source>
        <translation>Lecture des données du fichier
       échouée&#xa0;!

%1&#xa0;:
«&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>zrVGraph_class</name>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid image file &quot;%1&quot;!</source>
        <translation>Fichier image non valide «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: design mode</source>
        <translation>Visualisation Orvanta733&#xa0;: mode conception</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures on (offline)</source>
        <translation>Visualisation Orvanta733&#xa0;: tous projecteurs allumés (hors ligne)</translation>
    </message>
    <message>
        <source>Light presentation</source>
        <translation>Présentation lumière</translation>
    </message>
    <message>
        <source>All fixt. on</source>
        <translation>Tous allumés</translation>
    </message>
    <message>
        <source>Show channels offline</source>
        <translation>Canaux hors ligne</translation>
    </message>
    <message>
        <source>Show channels live</source>
        <translation>Canaux en direct</translation>
    </message>
    <message>
        <source>Live design</source>
        <translation>Conception en direct</translation>
    </message>
    <message>
        <source>Active scenes (compound)</source>
        <translation>Scènes actives (composées)</translation>
    </message>
    <message>
        <source>All fixt. off</source>
        <translation>Tous éteints</translation>
    </message>
    <message>
        <source>Choose scene no. (1)</source>
        <translation>Choisir la scène n° (1)</translation>
    </message>
    <message>
        <source>Group management</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Edit fixture</source>
        <translation>Éditer le projecteur</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Remove fixture</source>
        <translation>Retirer le projecteur</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Select this only</source>
        <translation>Sélectionner lui seul</translation>
    </message>
    <message>
        <source>Group membership</source>
        <translation>Appartenance aux groupes</translation>
    </message>
    <message>
        <source>Add fixture</source>
        <translation>Ajouter un projecteur</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller du presse-papiers</translation>
    </message>
    <message>
        <source>Lighten background</source>
        <translation>Éclaircir le fond</translation>
    </message>
    <message>
        <source>Dimm background</source>
        <translation>Assombrir le fond</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: all fixtures off (offline)</source>
        <translation>Visualisation Orvanta733&#xa0;: tous projecteurs éteints (hors ligne)</translation>
    </message>
    <message>
        <source>in motion</source>
        <translation>dynamique</translation>
    </message>
    <message>
        <source>static</source>
        <translation>statique</translation>
    </message>
    <message>
        <source>Active compound scene (range %1, %2)</source>
        <translation>Scène composée active (plage %1, %2)</translation>
    </message>
    <message>
        <source>Program %1, step %2 (scene %3)</source>
        <translation>Programme %1, pas %2 (scène %3)</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>Choose range and mode (%1 %2)</source>
        <translation>Choisir la plage et le mode (%1 %2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1/%2)</source>
        <translation>Choisir la scène n° (%1/%2)</translation>
    </message>
    <message>
        <source>Choose scene no. (%1)</source>
        <translation>Choisir la scène n° (%1)</translation>
    </message>
    <message>
        <source>About this fixture...</source>
        <translation>À propos de ce projecteur...</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>Light control by groups</source>
        <translation>Commande de la lumière par groupes</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Erreur du contrôleur</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>Non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 offline</source>
        <translation>Visualisation Orvanta733&#xa0;: %1 hors ligne</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 live design</source>
        <translation>Visualisation Orvanta733&#xa0;: %1 conception en direct</translation>
    </message>
    <message>
        <source>Cannot start DMX monitor!</source>
        <translation>Impossible de lancer le moniteur DMX&#xa0;!</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: live show</source>
        <translation>Visualisation Orvanta733&#xa0;: show en direct</translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1 </source>
        <translation>Visualisation Orvanta733&#xa0;: %1 </translation>
    </message>
    <message>
        <source>Orvanta733 visualisation: %1</source>
        <translation>Visualisation Orvanta733&#xa0;: %1</translation>
    </message>
    <message>
        <source>Do you really want to replace compound scene #%1
with compound scene #%2 ?</source>
        <translation>Voulez-vous vraiment remplacer la scène composée n° %1
par la scène composée n° %2&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to replace scene #%1
with scene #%2 ?</source>
        <translation>Voulez-vous vraiment remplacer la scène n° %1
par la scène n° %2&#xa0;?</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes, I do!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
</context>
</TS>
