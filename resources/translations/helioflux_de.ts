<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Vertical scrolling</source>
        <translation>Vertikaler Bildlauf</translation>
    </message>
    <message>
        <source>Horizontal scrolling</source>
        <translation>Horizontaler Bildlauf</translation>
    </message>
    <message>
        <source>submenu</source>
        <translation>Untermenü</translation>
    </message>
</context>
<context>
    <name>DiffusionAnimation</name>
    <message>
        <source>Cannot Allocate Photon Arrays.
Reduce the Number of Photons.</source>
        <translation>Kein Speicher für die Photonenfelder.
Verringern Sie die Zahl der Photonen.</translation>
    </message>
    <message>
        <source>** Out of Heap Space! **</source>
        <translation>** Kein Speicher mehr frei! **</translation>
    </message>
</context>
<context>
    <name>DiffusionResults</name>
    <message>
        <source>Escaping Photons</source>
        <translation>Entweichende Photonen</translation>
    </message>
    <message>
        <source>Ticks per Interval</source>
        <translation>Zeittakte pro Intervall</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>From Tick</source>
        <translation>Ab Zeittakt</translation>
    </message>
    <message>
        <source>Escaped</source>
        <translation>Entwichen</translation>
    </message>
</context>
<context>
    <name>DiffusionWindow</name>
    <message>
        <source># of Layers:</source>
        <translation>Schichtzahl:</translation>
    </message>
    <message>
        <source>Pulse Photons:</source>
        <translation>Pulsphotonen:</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Wechselwirk.:</translation>
    </message>
    <message>
        <source># Escaped:</source>
        <translation>Entwichen:</translation>
    </message>
    <message>
        <source>% Escaped:</source>
        <translation>% entwichen:</translation>
    </message>
    <message>
        <source>Escaping Photons</source>
        <extracomment>The heading of the graph of photons escaping per interval of time</extracomment>
        <translation>Entweichende Photonen</translation>
    </message>
    <message>
        <source>Time -&gt;</source>
        <extracomment>Under the graph&apos;s time axis</extracomment>
        <translation>Zeit -&gt;</translation>
    </message>
    <message>
        <source>T(n )</source>
        <extracomment>The time n squared for n layers; the 2 is drawn raised into the gap</extracomment>
        <translation>T(n )</translation>
    </message>
    <message>
        <source>Diffusion</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source># of &amp;Layers...</source>
        <translation>&amp;Schichtzahl...</translation>
    </message>
    <message>
        <source># of Pulse &amp;Photons...</source>
        <translation>&amp;Photonenzahl im Puls...</translation>
    </message>
    <message>
        <source># of Layers</source>
        <translation>Schichtzahl</translation>
    </message>
    <message>
        <source>Pulse Photons</source>
        <translation>Pulsphotonen</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Wechselwirkungen</translation>
    </message>
    <message>
        <source># Escaped</source>
        <translation>Entwichen</translation>
    </message>
    <message>
        <source>% Escaped</source>
        <translation>Entwichen in %</translation>
    </message>
    <message numerus="yes">
        <source>A pulse of %n photon(s) in a disc of %1 layers.</source>
        <translation>
            <numerusform>Ein Puls aus %n Photon in einer Scheibe aus %1 Schichten.</numerusform>
            <numerusform>Ein Puls aus %n Photonen in einer Scheibe aus %1 Schichten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pulse has not started.</source>
        <translation>Der Puls hat noch nicht begonnen.</translation>
    </message>
    <message numerus="yes">
        <source>After %n tick(s),</source>
        <translation>
            <numerusform>Nach %n Zeittakt</numerusform>
            <numerusform>Nach %n Zeittakten</numerusform>
        </translation>
    </message>
    <message>
        <source>no photon has escaped yet.</source>
        <translation>ist noch kein Photon entkommen.</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s) escaped</source>
        <translation>
            <numerusform>ist %n Photon entkommen</numerusform>
            <numerusform>sind %n Photonen entkommen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EscapeGraph</name>
    <message>
        <source>Escaping Photons, by interval of time</source>
        <translation>Entweichende Photonen, nach Zeitintervall</translation>
    </message>
    <message>
        <source>well before the yellow line</source>
        <translation>deutlich vor der gelben Linie</translation>
    </message>
    <message>
        <source>just before the yellow line</source>
        <translation>kurz vor der gelben Linie</translation>
    </message>
    <message>
        <source>at the yellow line</source>
        <translation>an der gelben Linie</translation>
    </message>
    <message>
        <source>just after the yellow line</source>
        <translation>kurz nach der gelben Linie</translation>
    </message>
    <message>
        <source>well after the yellow line</source>
        <translation>deutlich nach der gelben Linie</translation>
    </message>
    <message>
        <source>interval %1, ticks %2 and later</source>
        <translation>Intervall %1, ab Zeittakt %2</translation>
    </message>
    <message>
        <source>interval %1, ticks %2 to %3</source>
        <translation>Intervall %1, Zeittakte %2 bis %3</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s)</source>
        <translation>
            <numerusform>%n Photon</numerusform>
            <numerusform>%n Photonen</numerusform>
        </translation>
    </message>
    <message>
        <source>at the yellow line T(n²)</source>
        <translation>an der gelben Linie T(n²)</translation>
    </message>
    <message>
        <source>with no escape after it</source>
        <translation>danach entkommt keines mehr</translation>
    </message>
    <message>
        <source>then a long tail to interval %1</source>
        <translation>danach ein langer Ausläufer bis Intervall %1</translation>
    </message>
    <message>
        <source>then falls off by interval %1</source>
        <translation>danach fällt sie bis Intervall %1 ab</translation>
    </message>
    <message>
        <source>The curve rises to a peak of %1 in interval %2, %3, %4.</source>
        <extracomment>%1 the most photons escaped in one interval, %2 that interval, %3 where it lies from the yellow line, %4 what follows</extracomment>
        <translation>Die Kurve steigt bis zu einem Höchstwert von %1 im Intervall %2, %3, %4.</translation>
    </message>
</context>
<context>
    <name>ExperimentWindow</name>
    <message>
        <source>Change Photon &amp;Energy...</source>
        <translation>Photonen&amp;energie ändern...</translation>
    </message>
    <message>
        <source>Select &amp;Gas Atoms</source>
        <translation>&amp;Gasatome wählen</translation>
    </message>
    <message>
        <source>Run Photons</source>
        <translation>Photonen/Lauf</translation>
    </message>
    <message>
        <source>Energy (eV)</source>
        <translation>Energie (eV)</translation>
    </message>
    <message>
        <source>Wavelength (nm)</source>
        <translation>Wellenlänge (nm)</translation>
    </message>
    <message>
        <source>Gas Atoms</source>
        <translation>Gasatome</translation>
    </message>
    <message>
        <source>Run Photons:</source>
        <translation>Photonen/Lauf:</translation>
    </message>
    <message>
        <source>Energy (EV):</source>
        <translation>Energie (eV):</translation>
    </message>
    <message>
        <source>Wavelength(NM):</source>
        <translation>Wellenlänge (nm):</translation>
    </message>
    <message>
        <source>Gas Atoms:</source>
        <translation>Gasatome:</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1
IOResult = %2</source>
        <extracomment>%1 says what failed and names the file; %2 is the number of the I/O error (IOResult).</extracomment>
        <translation>%1
E/A-Fehlercode = %2</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Cannot Keep the Previous File as %1
%2 Was Not Replaced</source>
        <extracomment>%1 is the backup&apos;s file name (sunopts.bak), %2 the options file&apos;s (sunopts.ini).</extracomment>
        <translation>Die vorige Datei kann nicht als %1 gesichert werden.
%2 wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>Cannot Save File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>Fehler beim Speichern der Datei %1</translation>
    </message>
</context>
<context>
    <name>FlowWindow</name>
    <message>
        <source>Flow</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Energiefluss</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source># of &amp;Layers...</source>
        <translation>&amp;Schichtzahl...</translation>
    </message>
    <message>
        <source>&amp;Trails</source>
        <translation>S&amp;puren</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>YES</source>
        <extracomment>Whether trails are shown, in the panel and the results</extracomment>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source># of Layers:</source>
        <translation>Schichtzahl:</translation>
    </message>
    <message>
        <source>Show Trails:</source>
        <translation>Spuren zeigen:</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Wechselwirk.:</translation>
    </message>
    <message>
        <source>Percent Out:</source>
        <translation>% des Radius:</translation>
    </message>
    <message>
        <source># of Layers</source>
        <translation>Schichtzahl</translation>
    </message>
    <message>
        <source>Show Trails</source>
        <translation>Spuren zeigen</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Wechselwirkungen</translation>
    </message>
    <message>
        <source>Percent Out</source>
        <translation>Abstand in % des Radius</translation>
    </message>
    <message numerus="yes">
        <source>A disc of %n layer(s).</source>
        <translation>
            <numerusform>Eine Scheibe aus %n Schicht.</numerusform>
            <numerusform>Eine Scheibe aus %n Schichten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photon is at its centre.</source>
        <translation>Das Photon ist in ihrer Mitte.</translation>
    </message>
    <message numerus="yes">
        <source>The photon got out after %n interaction(s).</source>
        <translation>
            <numerusform>Das Photon ist nach %n Wechselwirkung entwichen.</numerusform>
            <numerusform>Das Photon ist nach %n Wechselwirkungen entwichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The photon is %1 percent of the way out after %n interaction(s).</source>
        <translation>
            <numerusform>Das Photon hat nach %n Wechselwirkung %1 Prozent des Weges nach außen zurückgelegt.</numerusform>
            <numerusform>Das Photon hat nach %n Wechselwirkungen %1 Prozent des Weges nach außen zurückgelegt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InteractionWindow</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Continuum</source>
        <translation>Kontinuum</translation>
    </message>
    <message>
        <source>Large Scale</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Close-Up</source>
        <translation>Nahansicht</translation>
    </message>
    <message>
        <source>Interaction</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Wechselwirkung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Large Scale</source>
        <translation>Über&amp;sicht</translation>
    </message>
    <message>
        <source>&amp;Close-Up</source>
        <translation>&amp;Nahansicht</translation>
    </message>
    <message>
        <source>&amp;Photon Type</source>
        <translation>&amp;Photonenart</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Continuum</source>
        <translation>&amp;Kontinuum</translation>
    </message>
    <message>
        <source>Photon Type:</source>
        <translation>Photonenart:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Ansicht:</translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>Scattered:</source>
        <translation>Gestreut:</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Wechselwirk.:</translation>
    </message>
    <message>
        <source>Max    &quot;    :</source>
        <extracomment>The most interactions of one photon; the ditto mark repeats &quot;Interactions&quot; above</extracomment>
        <translation>Max.   &quot;    :</translation>
    </message>
    <message>
        <source>Photon Type</source>
        <translation>Photonenart</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Photons Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Scattered</source>
        <translation>Gestreut</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Wechselwirkungen</translation>
    </message>
    <message>
        <source>Max Interactions</source>
        <translation>Max. Wechselwirkungen</translation>
    </message>
    <message>
        <source>Continuum photons cross a gas,</source>
        <translation>Kontinuumsphotonen durchqueren ein Gas,</translation>
    </message>
    <message>
        <source>Line photons cross a gas,</source>
        <translation>Linienphotonen durchqueren ein Gas,</translation>
    </message>
    <message>
        <source>seen close up.</source>
        <translation>aus der Nähe gesehen.</translation>
    </message>
    <message>
        <source>seen at large scale.</source>
        <translation>im großen Maßstab gesehen.</translation>
    </message>
    <message>
        <source>No photon has been sent yet.</source>
        <translation>Es wurde noch kein Photon ausgesandt.</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s) sent,</source>
        <translation>
            <numerusform>%n Photon ausgesandt,</numerusform>
            <numerusform>%n Photonen ausgesandt,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scattered.</source>
        <translation>
            <numerusform>%n gestreut.</numerusform>
            <numerusform>%n gestreut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last one interacted %n time(s),</source>
        <translation>
            <numerusform>Das letzte hatte %n Wechselwirkung,</numerusform>
            <numerusform>Das letzte hatte %n Wechselwirkungen,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the most for one photon is %n.</source>
        <translation>
            <numerusform>der Höchstwert für ein Photon ist %n.</numerusform>
            <numerusform>der Höchstwert für ein Photon ist %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabOptions</name>
    <message>
        <source>Lab Folder</source>
        <extracomment>The caption of the boxes about the lab folder&apos;s first options.</extracomment>
        <translation>Laborordner</translation>
    </message>
    <message>
        <source>The preset %1 is not an options file of version %2.</source>
        <extracomment>%1 is the preset&apos;s file, %2 the only version this program reads, e.g. 0.50.</extracomment>
        <translation>Die Vorgabe %1 ist keine Optionsdatei der Version %2.</translation>
    </message>
    <message>
        <source>The preset %1 cannot be read: %2.</source>
        <extracomment>%1 is the preset&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Vorgabe %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The exercise runs on the built-in settings and writes no sunopts.ini, so that the next start takes the preset once the lab administrator has mended it.</source>
        <translation>Die Übung läuft mit den eingebauten Einstellungen und schreibt keine sunopts.ini, damit der nächste Start die Vorgabe übernimmt, sobald die Laborverwaltung sie repariert hat.</translation>
    </message>
    <message>
        <source>Cannot save sunopts.ini in the lab folder %1: %2.</source>
        <extracomment>%1 is the lab folder, %2 the system&apos;s reason.</extracomment>
        <translation>sunopts.ini kann im Laborordner %1 nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The exercise runs on the preset&apos;s settings; the options dialog cannot save them here.</source>
        <translation>Die Übung läuft mit den Einstellungen der Vorgabe; der Optionsdialog kann sie hier nicht speichern.</translation>
    </message>
    <message>
        <source>The exercise runs on the built-in settings; the options dialog cannot save them here.</source>
        <translation>Die Übung läuft mit den eingebauten Einstellungen; der Optionsdialog kann sie hier nicht speichern.</translation>
    </message>
    <message>
        <source>It is passed over.</source>
        <extracomment>Said of a preset that cannot be used when a later one can.</extracomment>
        <translation>Sie wird übergangen.</translation>
    </message>
</context>
<context>
    <name>LineEmissionWindow</name>
    <message>
        <source>Emission</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Emission</translation>
    </message>
    <message>
        <source>Continuum</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Kontinuum</translation>
    </message>
    <message>
        <source>Experiment</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source># of &amp;Photons (for &quot;Run&quot;)...</source>
        <translation>&amp;Photonenzahl (für „Start“)...</translation>
    </message>
    <message>
        <source>Run Photons:</source>
        <translation>Photonen/Lauf:</translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation>Nachgewiesen:</translation>
    </message>
    <message>
        <source>Not Detected:</source>
        <translation>Nicht nachgew.:</translation>
    </message>
    <message>
        <source>** Line Photons **</source>
        <translation>** Linienphotonen **</translation>
    </message>
    <message>
        <source>* Continuum Photons *</source>
        <translation>* Kontinuumsphotonen *</translation>
    </message>
    <message>
        <source>Continuum</source>
        <comment>photon type</comment>
        <extracomment>The photon type in the results</extracomment>
        <translation>Kontinuum</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>photon type</comment>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Photon Type</source>
        <translation>Photonenart</translation>
    </message>
    <message>
        <source>Run Photons</source>
        <translation>Photonen/Lauf</translation>
    </message>
    <message>
        <source>Photons Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Nachgewiesen</translation>
    </message>
    <message>
        <source>Not Detected</source>
        <translation>Nicht nachgewiesen</translation>
    </message>
    <message>
        <source>hydrogen (H)</source>
        <translation>Wasserstoff (H)</translation>
    </message>
    <message>
        <source>oxygen (O)</source>
        <translation>Sauerstoff (O)</translation>
    </message>
    <message>
        <source>magnesium (Mg)</source>
        <translation>Magnesium (Mg)</translation>
    </message>
    <message>
        <source>sodium (Na)</source>
        <translation>Natrium (Na)</translation>
    </message>
    <message>
        <source>calcium (Ca)</source>
        <translation>Calcium (Ca)</translation>
    </message>
    <message>
        <source>Line photons from a lamp cross a tube of gas to a detector.</source>
        <translation>Linienphotonen aus einer Lampe fliegen durch eine Gasröhre zu einem Detektor.</translation>
    </message>
    <message>
        <source>Continuum photons from a lamp cross a tube of gas to a detector.</source>
        <translation>Kontinuumsphotonen aus einer Lampe fliegen durch eine Gasröhre zu einem Detektor.</translation>
    </message>
    <message>
        <source>Photons of %1 eV (%2 nm) cross a tube of %3 gas to a detector.</source>
        <translation>Photonen mit %1 eV (%2 nm) fliegen durch eine Röhre mit %3 zu einem Detektor.</translation>
    </message>
    <message>
        <source>No photon has been sent yet.</source>
        <translation>Es wurde noch kein Photon ausgesandt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photon(s) reached the detector;</source>
        <translation>
            <numerusform>%1 von %n Photon erreichten den Detektor;</numerusform>
            <numerusform>%1 von %n Photonen erreichten den Detektor;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 did not, absorbed and re-emitted by the gas.</source>
        <translation>%1 nicht, vom Gas absorbiert und wieder ausgesandt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TAVI Exercise - Helioflux</source>
        <translation>TAVI-Versuch - Helioflux</translation>
    </message>
    <message>
        <source>Cannot Read File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
    <message>
        <source>Current File sunopts.ini is Obsolete.  
Delete File and Continue?</source>
        <extracomment>sunopts.ini is the options file&apos;s name and stays as it is.</extracomment>
        <translation>Die Datei sunopts.ini ist veraltet.  
Datei löschen und fortfahren?</translation>
    </message>
    <message>
        <source>Version Error</source>
        <translation>Versionsfehler</translation>
    </message>
    <message>
        <source>Cannot Delete File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>Fehler beim Löschen der Datei %1</translation>
    </message>
    <message>
        <source>&amp;Log In...</source>
        <extracomment>The menu bar&apos;s command that opens the students&apos; login.</extracomment>
        <translation>&amp;Anmelden...</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <extracomment>The menu bar&apos;s menu of the simulations.</extracomment>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>Close &amp;All Simulations</source>
        <extracomment>The Simulation menu&apos;s item that closes every open simulation window.</extracomment>
        <translation>&amp;Alle Simulationen schließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The menu bar&apos;s command that ends the exercise.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>On &amp;Help</source>
        <extracomment>The Help menu&apos;s item: how to use the help.</extracomment>
        <translation>&amp;Hilfe benutzen</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <extracomment>The Help menu&apos;s item: the first steps of the exercise.</extracomment>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;User Help</source>
        <extracomment>The Help menu&apos;s item: the help the supervisor wrote for this exercise.</extracomment>
        <translation>&amp;Benutzerhilfe</translation>
    </message>
    <message>
        <source>&amp;About This Exercise...</source>
        <translation>Über &amp;diesen Versuch...</translation>
    </message>
    <message>
        <source>Close All Open Simulations
and Clear All Checkmarks?</source>
        <translation>Alle offenen Simulationen schließen
und alle Häkchen entfernen?</translation>
    </message>
    <message>
        <source>** End All Simulations? **</source>
        <translation>** Alle Simulationen beenden? **</translation>
    </message>
    <message>
        <source>** Exercise Finished? **</source>
        <translation>** Versuch abgeschlossen? **</translation>
    </message>
    <message>
        <source>Do You Really Want to Quit this Exercise?</source>
        <translation>Wollen Sie den Versuch wirklich beenden?</translation>
    </message>
    <message>
        <source>On Help</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Hilfe benutzen</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>User Help</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Benutzerhilfe</translation>
    </message>
    <message>
        <source>Help - On Help</source>
        <translation>Hilfe - Hilfe benutzen</translation>
    </message>
    <message>
        <source>No Help Available</source>
        <translation>Keine Hilfe verfügbar</translation>
    </message>
    <message>
        <source>Help - Getting Started</source>
        <translation>Hilfe - Erste Schritte</translation>
    </message>
    <message>
        <source>Help - User Help</source>
        <translation>Hilfe - Benutzerhilfe</translation>
    </message>
    <message>
        <source>No User Help Available for this Exercise</source>
        <translation>Für diesen Versuch gibt es keine Benutzerhilfe</translation>
    </message>
    <message>
        <source>Cannot Access File 
%1
IOResult = %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the number of the I/O error (IOResult).</extracomment>
        <translation>Kein Zugriff auf die Datei 
%1
E/A-Fehlercode = %2</translation>
    </message>
    <message>
        <source>BMP File Error</source>
        <translation>BMP-Dateifehler</translation>
    </message>
    <message>
        <source>Title picture</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Laboratory picture</source>
        <translation>Laborbild</translation>
    </message>
    <message>
        <source>Helioflux title picture: the Sun, with the zigzag path of a photon from its centre out to its surface, and the words TAVI Helioflux, Solar Energy Flow, a laboratory exercise in astronomy.</source>
        <translation>Titelbild von Helioflux: die Sonne mit dem Zickzackweg eines Photons von ihrer Mitte hinaus an ihre Oberfläche, und die Worte TAVI Helioflux, Energiefluss der Sonne, ein Laborversuch in Astronomie.</translation>
    </message>
    <message>
        <source>Helioflux laboratory picture: a lamp shines through a tube of glowing gas towards a detector with a counter; photons leave the tube in every direction. On the wall hang a picture of the Sun, a spectrum and a window.</source>
        <translation>Laborbild von Helioflux: Eine Lampe scheint durch eine Röhre mit leuchtendem Gas auf einen Detektor mit Zähler; Photonen verlassen die Röhre in alle Richtungen. An der Wand hängen ein Bild der Sonne, ein Spektrum und ein Fenster.</translation>
    </message>
</context>
<context>
    <name>ParameterEntry</name>
    <message>
        <source>Set # of Photons</source>
        <translation>Photonenzahl einstellen</translation>
    </message>
    <message>
        <source>Enter Number of Photons for Pulse (%1 ... %2)</source>
        <translation>Zahl der Photonen im Puls eingeben (%1 ... %2)</translation>
    </message>
    <message>
        <source># of Photons (=%1) is Invalid or Out of Range!</source>
        <translation>Photonenzahl (=%1) ist ungültig oder außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Enter Number of Photons for &quot;Run&quot; (%1..%2)</source>
        <translation>Zahl der Photonen für „Start“ eingeben (%1..%2)</translation>
    </message>
    <message>
        <source># Entered (=%1) is Invalid or Out of Range!</source>
        <translation>Eingabe (=%1) ist ungültig oder außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Set # of Layers</source>
        <translation>Schichtzahl einstellen</translation>
    </message>
    <message>
        <source>Enter Number of Layers for Simulation (%1 ... %2)</source>
        <translation>Zahl der Schichten für die Simulation eingeben (%1 ... %2)</translation>
    </message>
    <message>
        <source># of Layers (=%1) is Invalid or Out of Range!</source>
        <translation>Schichtzahl (=%1) ist ungültig oder außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>Eingabefehler!</translation>
    </message>
</context>
<context>
    <name>PresetWriter</name>
    <message>
        <source>%1 holds the character &apos;%2&apos;, which sunopts.ini cannot store: use only Latin-1 (Western European) letters and signs</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;; %2 is the character.</extracomment>
        <translation>%1 enthält das Zeichen &apos;%2&apos;, das sunopts.ini nicht speichern kann: Verwenden Sie nur Buchstaben und Zeichen aus Latin-1 (westeuropäisch)</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;.</extracomment>
        <translation>%1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 must be a plain file name, without a folder: &apos;%2&apos;</source>
        <extracomment>%1 names the value, an option such as --reminder; %2 is the value as given.</extracomment>
        <translation>%1 muss ein einfacher Dateiname ohne Ordner sein: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters, not %3: &apos;%4&apos;</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;; %2 is the most characters it may hold, %3 how many it holds, %4 the value as given.</extracomment>
        <translation>%1 darf höchstens %2 Zeichen enthalten, nicht %3: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 takes KEY=NAME with KEY one of %2, not &apos;%3&apos;</source>
        <extracomment>%1 is the option, --picture or --help-file; KEY=NAME as in the help; %2 lists the keys, which stay as they are; %3 is the value as given.</extracomment>
        <translation>%1 erwartet SCHLÜSSEL=NAME mit SCHLÜSSEL aus %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--picture-folder of 80 characters leaves no room for the closing separator: end it with / or make it shorter</source>
        <translation>--picture-folder mit 80 Zeichen lässt keinen Platz für das abschließende Trennzeichen: Beenden Sie den Pfad mit / oder kürzen Sie ihn</translation>
    </message>
    <message>
        <source>--password-file: the password is empty</source>
        <translation>--password-file: Das Passwort ist leer</translation>
    </message>
    <message>
        <source>the password</source>
        <extracomment>Names the password in the messages about values, e.g. &quot;the password holds a control character&quot;.</extracomment>
        <translation>das Passwort</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>%1 says which value cannot be stored and why.</extracomment>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>warning: %1 keeps the built-in supervisor password; give another with --password-file</source>
        <extracomment>%1 is the options file.</extracomment>
        <translation>Warnung: %1 behält das eingebaute Passwort der Praktikumsbetreuung; geben Sie mit --password-file ein anderes an</translation>
    </message>
    <message>
        <source>%1 holds no password line</source>
        <extracomment>%1 names where the password is read from: --password-file and the file.</extracomment>
        <translation>%1 enthält keine Passwortzeile</translation>
    </message>
    <message>
        <source>%1: the first line is longer than %2 bytes, which no password is</source>
        <extracomment>%1 names where the password is read from: --password-file and the file; %2 is the most bytes read.</extracomment>
        <translation>%1: Die erste Zeile ist länger als %2 Byte, was kein Passwort ist</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 names where the password is read from: --password-file and the file; %2 is the system&apos;s reason.</extracomment>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the password holds more than %1 characters</source>
        <extracomment>%1 is the most characters a password may have.</extracomment>
        <translation>das Passwort hat mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>the password holds a character that sunopts.ini cannot store: use only Latin-1 (Western European) letters and signs, without control characters</source>
        <translation>das Passwort enthält ein Zeichen, das sunopts.ini nicht speichern kann: nur Latin-1-Buchstaben und -Zeichen (westeuropäisch) verwenden, ohne Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 is not an options file of version %2; nothing was written. Give --start-over to replace it with one made from the defaults</source>
        <extracomment>%1 is the options file, %2 the only version this program reads, e.g. 0.50; --start-over stays as it is.</extracomment>
        <translation>%1 ist keine Optionsdatei der Version %2; nichts wurde geschrieben. Mit --start-over wird sie durch eine aus den Standardwerten ersetzt</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was written. Give --start-over to replace it with one made from the defaults</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason; --start-over stays as it is.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2; nichts wurde geschrieben. Mit --start-over wird sie durch eine aus den Standardwerten ersetzt</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the previous file could not be kept</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2; die vorige Datei konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>warning: other accounts cannot read %1, since the folder %2 is closed to them; the students&apos; starts will not find it</source>
        <extracomment>%1 is the options file, %2 a folder on the way to it.</extracomment>
        <translation>Warnung: Andere Konten können %1 nicht lesen, da der Ordner %2 für sie gesperrt ist; die Starts der Studierenden finden die Datei nicht</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Select &quot;OK&quot; to Quit Exercise, &quot;Cancel&quot; to Continue.</source>
        <extracomment>The last line of the quit reminder; OK and Cancel are the box&apos;s buttons, named as they read.</extracomment>
        <translation>Wählen Sie „OK“, um den Versuch zu beenden, oder „Abbrechen“, um weiterzuarbeiten.</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>Running.</source>
        <translation>Läuft.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Set: %1.</source>
        <translation>Eingestellt: %1.</translation>
    </message>
    <message>
        <source>Results copied.</source>
        <translation>Ergebnisse kopiert.</translation>
    </message>
    <message>
        <source>Results saved as %1.</source>
        <translation>Ergebnisse gespeichert als %1.</translation>
    </message>
</context>
<context>
    <name>SimWindow</name>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Run Simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <source>Stop Simulation</source>
        <translation>Simulation stoppen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help for Simulation</source>
        <translation>Hilfe zur Simulation</translation>
    </message>
    <message>
        <source>No Help Available for this Simulation</source>
        <translation>Für diese Simulation ist keine Hilfe verfügbar</translation>
    </message>
    <message>
        <source>No Help!</source>
        <translation>Keine Hilfe!</translation>
    </message>
    <message>
        <source>Finished With %1 Simulation?</source>
        <extracomment>%1 is the simulation&apos;s short name, as in &quot;Finished With Flow Simulation?&quot;</extracomment>
        <translation>Sind Sie mit der Simulation „%1“ fertig?</translation>
    </message>
    <message>
        <source>** Quit Simulation? **</source>
        <translation>** Simulation beenden? **</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved to %1:
%2</source>
        <translation>Die Ergebnisse konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Results Not Saved</source>
        <translation>Ergebnisse nicht gespeichert</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zählwerte</translation>
    </message>
    <message>
        <source>Simulation picture</source>
        <translation>Bild der Simulation</translation>
    </message>
</context>
<context>
    <name>Simulations</name>
    <message>
        <source>&amp;Interaction</source>
        <translation>&amp;Wechselwirkung</translation>
    </message>
    <message>
        <source>Photon/Atom Interaction Simulation</source>
        <translation>Simulation der Wechselwirkung Photon/Atom</translation>
    </message>
    <message>
        <source>&amp;Flow</source>
        <extracomment>The Simulation menu&apos;s submenu of the simulations of the energy&apos;s flow out of the Sun.</extracomment>
        <translation>Energie&amp;fluss</translation>
    </message>
    <message>
        <source>1 &amp;Photon</source>
        <extracomment>The Flow submenu&apos;s item: one photon&apos;s way out of the Sun.</extracomment>
        <translation>1 &amp;Photon</translation>
    </message>
    <message>
        <source>Solar Energy Flow Simulation</source>
        <translation>Simulation des Energieflusses in der Sonne</translation>
    </message>
    <message>
        <source>&amp;Diffusion</source>
        <translation>&amp;Diffusion</translation>
    </message>
    <message>
        <source>Solar Photon Diffusion Simulation</source>
        <translation>Simulation der Photonendiffusion in der Sonne</translation>
    </message>
    <message>
        <source>&amp;Emission</source>
        <extracomment>The Simulation menu&apos;s item of the line emission simulation.</extracomment>
        <translation>&amp;Emission</translation>
    </message>
    <message>
        <source>Line Photon Simulation</source>
        <translation>Simulation mit Linienphotonen</translation>
    </message>
    <message>
        <source>&amp;Continuum</source>
        <extracomment>The Simulation menu&apos;s item of the continuum emission simulation.</extracomment>
        <translation>&amp;Kontinuum</translation>
    </message>
    <message>
        <source>Continuum Photon Simulation</source>
        <translation>Simulation mit Kontinuumsphotonen</translation>
    </message>
    <message>
        <source>E&amp;Xperiment</source>
        <translation>E&amp;xperiment</translation>
    </message>
    <message>
        <source>Experiment Simulation</source>
        <translation>Simulation des Experiments</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>A laboratory exercise on how the Sun&apos;s energy gets out.
Without options it works in the current folder: it reads and writes sunopts.ini there, and reads
the title pictures, help texts and reminder from there or else from the installed data folder.</source>
        <translation>Ein Laborversuch dazu, wie die Energie der Sonne nach außen gelangt.
Ohne Optionen arbeitet das Programm im aktuellen Ordner: Es liest und schreibt dort sunopts.ini und liest
die Titelbilder, Hilfetexte und die Erinnerung von dort oder sonst aus dem installierten Datenordner.</translation>
    </message>
    <message>
        <source>Work in DIR, creating it if need be. Without this option, the environment variable %1 names the folder.</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>In ORDNER arbeiten, der bei Bedarf angelegt wird. Ohne diese Option nennt die Umgebungsvariable %1 den Ordner.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>The value of an option in the help, a folder: translate it as in the descriptions.</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Work in the per-user lab folder, $XDG_DATA_HOME/helioflux (~/.local/share/helioflux), creating it if need be; the desktop menu starts the program so.</source>
        <translation>Im persönlichen Laborordner $XDG_DATA_HOME/helioflux (~/.local/share/helioflux) arbeiten, der bei Bedarf angelegt wird; so startet das Desktop-Menü das Programm.</translation>
    </message>
    <message>
        <source>Save the main window&apos;s first picture, the title screen, as a PNG file FILE and end.</source>
        <translation>Das erste Bild des Hauptfensters, den Titelbildschirm, als PNG-Datei DATEI speichern und beenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of an option in the help, a file: translate it as in the descriptions.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Speak the language CODE (en, de, es, fr) instead of the desktop&apos;s language.</source>
        <translation>Die Sprache CODE (en, de, es, fr) statt der Sprache des Desktops verwenden.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of an option in the help, a language code such as &quot;de&quot;.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the options file DIR/sunopts.ini with the values of the options below, starting from the file already there or from the defaults, and end; DIR is created if need be. The preset that new lab folders start from is /etc/xdg/helioflux/sunopts.ini.</source>
        <translation>Die Optionsdatei ORDNER/sunopts.ini mit den Werten der folgenden Optionen schreiben, ausgehend von der dort schon vorhandenen Datei oder von den Standardwerten, und beenden; ORDNER wird bei Bedarf angelegt. Die Vorgabe, mit der neue Laborordner beginnen, ist /etc/xdg/helioflux/sunopts.ini.</translation>
    </message>
    <message>
        <source>With --write-preset: the default lab table number, up to 4 characters.</source>
        <translation>Mit --write-preset: die voreingestellte Nummer des Labortischs, bis zu 4 Zeichen.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of an option in the help, a number: translate it as in the descriptions.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>With --write-preset: read the supervisor password, up to 16 characters, from the first line of FILE, or of standard input for -. It is never given on the command line, where others could read it.</source>
        <translation>Mit --write-preset: das Passwort der Praktikumsbetreuung, bis zu 16 Zeichen, aus der ersten Zeile von DATEI lesen, bei - aus der Standardeingabe. Es wird nie auf der Befehlszeile angegeben, wo andere es lesen könnten.</translation>
    </message>
    <message>
        <source>With --write-preset: the folder of the pictures and the reminder, up to 80 characters.</source>
        <translation>Mit --write-preset: der Ordner der Bilder und der Erinnerung, bis zu 80 Zeichen.</translation>
    </message>
    <message>
        <source>With --write-preset: a picture&apos;s file name, up to 12 characters; KEY is one of %1.</source>
        <extracomment>%1 lists the keys, e.g. &quot;logo, logo16, title, title16&quot;; they stay as they are.</extracomment>
        <translation>Mit --write-preset: der Dateiname eines Bildes, bis zu 12 Zeichen; SCHLÜSSEL ist einer von %1.</translation>
    </message>
    <message>
        <source>KEY=NAME</source>
        <extracomment>The value of an option in the help, a key and a file name: translate it as in the descriptions.</extracomment>
        <translation>SCHLÜSSEL=NAME</translation>
    </message>
    <message>
        <source>With --write-preset: a help text&apos;s file name, up to 12 characters; KEY is one of %1.</source>
        <extracomment>%1 lists the keys, e.g. &quot;on-help, start, user, interaction&quot;; they stay as they are.</extracomment>
        <translation>Mit --write-preset: der Dateiname eines Hilfetexts, bis zu 12 Zeichen; SCHLÜSSEL ist einer von %1.</translation>
    </message>
    <message>
        <source>With --write-preset: the reminder&apos;s file name, up to 12 characters.</source>
        <translation>Mit --write-preset: der Dateiname der Erinnerung, bis zu 12 Zeichen.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The value of an option in the help, a file name: translate it as in the descriptions.</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>%1
Try --help for the options.</source>
        <extracomment>%1 is the command line&apos;s error, as Qt words it.</extracomment>
        <translation>%1
Mit --help werden die Optionen angezeigt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
Try --help for the options.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Unerwartetes Argument &apos;%1&apos;.
Mit --help werden die Optionen angezeigt.</translation>
    </message>
    <message>
        <source>The folder named by --write-preset is empty.</source>
        <translation>Der mit --write-preset angegebene Ordner ist leer.</translation>
    </message>
    <message>
        <source>--%1 is a value for --write-preset.
Try --help for the options.</source>
        <extracomment>%1 is an option&apos;s name, e.g. table; it stays as it is.</extracomment>
        <translation>--%1 ist ein Wert für --write-preset.
Mit --help werden die Optionen angezeigt.</translation>
    </message>
    <message>
        <source>There is no per-user lab folder, $XDG_DATA_HOME/helioflux or ~/.local/share/helioflux: HOME is not set and XDG_DATA_HOME names no absolute folder.</source>
        <translation>Es gibt keinen persönlichen Laborordner, $XDG_DATA_HOME/helioflux oder ~/.local/share/helioflux: HOME ist nicht gesetzt, und XDG_DATA_HOME nennt keinen absoluten Ordner.</translation>
    </message>
    <message>
        <source>The lab folder named by --lab-folder is empty.</source>
        <translation>Der mit --lab-folder angegebene Laborordner ist leer.</translation>
    </message>
    <message>
        <source>Cannot work in the lab folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Im Laborordner %1 kann nicht gearbeitet werden: %2</translation>
    </message>
    <message>
        <source>Cannot work in the lab folder %1: it is the installed data folder %2 or lies inside it, and the install&apos;s files must stay as installed. Name another folder with --lab-folder, HELIOFLUX_LAB_FOLDER or XDG_DATA_HOME.</source>
        <extracomment>%1 is the lab folder asked for, %2 the installed data folder.</extracomment>
        <translation>Im Laborordner %1 kann nicht gearbeitet werden: Er ist der installierte Datenordner %2 oder liegt darin, und die installierten Dateien müssen unverändert bleiben. Geben Sie mit --lab-folder, HELIOFLUX_LAB_FOLDER oder XDG_DATA_HOME einen anderen Ordner an.</translation>
    </message>
    <message>
        <source>With --write-preset: start from the defaults, not from the file already there; without it, a file that cannot be read or is of another version is refused.</source>
        <translation>Mit --write-preset: von den Standardwerten ausgehen, nicht von der vorhandenen Datei; ohne diese Option wird eine Datei, die nicht gelesen werden kann oder eine andere Version hat, abgelehnt.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>it is not a regular file but a FIFO, a device or a socket</source>
        <translation>sie ist keine gewöhnliche Datei, sondern ein FIFO, ein Gerät oder ein Socket</translation>
    </message>
</context>
<context>
    <name>config::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a version number, e.g. 0.50.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About This Exercise</source>
        <translation>Über diesen Versuch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes the About box.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Helioflux Exercise</source>
        <translation>Versuch Helioflux</translation>
    </message>
    <message>
        <source>Helioflux is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Helioflux ist freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Helioflux icon</source>
        <translation>Helioflux-Symbol</translation>
    </message>
</context>
<context>
    <name>config::LoginDialog</name>
    <message>
        <source>Student Accounting</source>
        <translation>Anmeldung der Studierenden</translation>
    </message>
    <message>
        <source>Enter Student Name(s)  (firstname...lastname)</source>
        <translation>Namen der Studierenden eingeben  (Vorname...Nachname)</translation>
    </message>
    <message>
        <source>Student # %1:</source>
        <extracomment>The label of a name field; %1 is the student&apos;s number, 1 to 4.</extracomment>
        <translation>Person %1:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that takes the login.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Laboratory Table Number:</source>
        <translation>Nummer des Labortischs:</translation>
    </message>
    <message>
        <source>You Didn&apos;t Enter Anything!</source>
        <translation>Sie haben nichts eingegeben!</translation>
    </message>
    <message>
        <source>No Input</source>
        <translation>Keine Eingabe</translation>
    </message>
    <message>
        <source>Have You Finished Logging In?</source>
        <translation>Sind Sie mit der Anmeldung fertig?</translation>
    </message>
    <message>
        <source>Login Complete</source>
        <translation>Anmeldung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>config::OptionsDialog</name>
    <message>
        <source>256-Color Logo</source>
        <translation>Logo 256 Farben</translation>
    </message>
    <message>
        <source>16-Color Logo</source>
        <translation>Logo 16 Farben</translation>
    </message>
    <message>
        <source>256-Color Title</source>
        <translation>Titelbild 256 Farben</translation>
    </message>
    <message>
        <source>16-Color Title</source>
        <translation>Titelbild 16 Farben</translation>
    </message>
    <message>
        <source>Start Help File</source>
        <translation>Hilfedatei Erste Schritte</translation>
    </message>
    <message>
        <source>User Help File</source>
        <translation>Hilfedatei Benutzerhilfe</translation>
    </message>
    <message>
        <source>Reminder File</source>
        <translation>Erinnerungsdatei</translation>
    </message>
    <message>
        <source>Startup Parameters/Options</source>
        <translation>Startparameter/Optionen</translation>
    </message>
    <message>
        <source>Directory Path</source>
        <translation>Verzeichnispfad</translation>
    </message>
    <message>
        <source>Lab Table #</source>
        <extracomment>The label of the default laboratory table number.</extracomment>
        <translation>Labortisch-Nr.</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>The label of the field for a new supervisor password.</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>(16 Chrs Max, Case Sensitive)</source>
        <extracomment>Below the password field: at most 16 characters, capitals and small letters differ.</extracomment>
        <translation>(max. 16 Zeichen, Groß-/Kleinschreibung beachten)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The button that takes the options.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The button that leaves the options as they were.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1 Holds a Character That SUNOPTS.INI Cannot Store.
Use Only Letters, Digits and Signs of Western European Languages (Latin-1).</source>
        <extracomment>%1 is the label of the field that holds the character, e.g. &quot;Directory Path&quot;.</extracomment>
        <translation>%1 enthält ein Zeichen, das SUNOPTS.INI nicht speichern kann.
Verwenden Sie nur Buchstaben, Ziffern und Zeichen westeuropäischer Sprachen (Latin-1).</translation>
    </message>
    <message>
        <source>Character Not Allowed</source>
        <translation>Unzulässiges Zeichen</translation>
    </message>
    <message>
        <source>A Directory Path of 80 Characters Leaves No Room for the Closing \.
End It with \ or / or : or Make It Shorter.</source>
        <translation>Ein Verzeichnispfad mit 80 Zeichen lässt keinen Platz für den abschließenden \.
Beenden Sie ihn mit \, / oder : oder kürzen Sie ihn.</translation>
    </message>
    <message>
        <source>Directory Path Too Long</source>
        <translation>Verzeichnispfad zu lang</translation>
    </message>
    <message>
        <source>The New Password Is Now in Effect.</source>
        <translation>Das neue Passwort ist jetzt gültig.</translation>
    </message>
    <message>
        <source>Password Confirmed</source>
        <translation>Passwort bestätigt</translation>
    </message>
    <message>
        <source>Save new values as defaults in SUNOPTS.INI?</source>
        <translation>Neue Werte als Standardwerte in SUNOPTS.INI speichern?</translation>
    </message>
    <message>
        <source>Options OK</source>
        <extracomment>The caption: the options were taken.</extracomment>
        <translation>Optionen übernommen</translation>
    </message>
    <message>
        <source>Interaction Sim Help</source>
        <translation>Hilfe Wechselwirkung</translation>
    </message>
    <message>
        <source>Flow Sim Help</source>
        <translation>Hilfe Energiefluss</translation>
    </message>
    <message>
        <source>Diffusion Sim Help</source>
        <translation>Hilfe Diffusion</translation>
    </message>
    <message>
        <source>Emission Sim Help</source>
        <translation>Hilfe Emission</translation>
    </message>
    <message>
        <source>Continuum Sim Help</source>
        <translation>Hilfe Kontinuum</translation>
    </message>
    <message>
        <source>Expmnt. Sim Help</source>
        <extracomment>The label of the Experiment simulation&apos;s help file; &quot;Expmnt.&quot; is short for &quot;Experiment&quot;.</extracomment>
        <translation>Hilfe Experiment</translation>
    </message>
    <message>
        <source>%1 Must Be a Plain File Name, Without a Folder (No / or \ or :).</source>
        <extracomment>%1 is the label of a file-name field, e.g. &quot;Reminder File&quot;.</extracomment>
        <translation>%1 muss ein einfacher Dateiname ohne Ordner sein (kein / oder \ oder :).</translation>
    </message>
    <message>
        <source>%1 Holds a Control Character.
Use Only Letters, Digits and Signs.</source>
        <extracomment>%1 is the label of the field that holds the character, e.g. &quot;Directory Path&quot;.</extracomment>
        <translation>%1 enthält ein Steuerzeichen.
Verwenden Sie nur Buchstaben, Ziffern und Zeichen.</translation>
    </message>
</context>
<context>
    <name>config::PasswordConfirmDialog</name>
    <message>
        <source>Confirm Password Change</source>
        <translation>Passwortänderung bestätigen</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Password Change Not Confirmed!
ReEnter new PW on Options Dialog</source>
        <extracomment>&quot;PW&quot; is short for password; the second line asks to type the new password again in the options dialog.</extracomment>
        <translation>Passwortänderung nicht bestätigt!
Neues Passwort im Optionsdialog erneut eingeben</translation>
    </message>
    <message>
        <source>Password Not Changed!</source>
        <translation>Passwort nicht geändert!</translation>
    </message>
</context>
<context>
    <name>config::PasswordDialog</name>
    <message>
        <source>Password Required!</source>
        <translation>Passwort erforderlich!</translation>
    </message>
    <message>
        <source>Enter Password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Too Many Invalid Passwords!</source>
        <translation>Zu viele ungültige Passwörter!</translation>
    </message>
    <message>
        <source>Options Access Denied!</source>
        <translation>Zugriff auf die Optionen verweigert!</translation>
    </message>
</context>
<context>
    <name>config::PasswordEntryDialog</name>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The button that takes the password.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The button that gives up the password entry.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>sims::PhotonEnergyDialog</name>
    <message>
        <source>Set Photon Energy</source>
        <translation>Photonenenergie einstellen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Electron Volts</source>
        <translation>Elektronvolt</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Ev</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>NM</source>
        <translation>nm</translation>
    </message>
    <message>
        <source>%1 eV, %2 nm</source>
        <translation>%1 eV, %2 nm</translation>
    </message>
</context>
</TS>
