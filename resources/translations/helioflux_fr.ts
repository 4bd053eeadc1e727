<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barre de défilement verticale</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barre de défilement horizontale</translation>
    </message>
    <message>
        <source>Vertical scrolling</source>
        <translation>Défilement vertical</translation>
    </message>
    <message>
        <source>Horizontal scrolling</source>
        <translation>Défilement horizontal</translation>
    </message>
    <message>
        <source>submenu</source>
        <translation>sous-menu</translation>
    </message>
</context>
<context>
    <name>DiffusionAnimation</name>
    <message>
        <source>Cannot Allocate Photon Arrays.
Reduce the Number of Photons.</source>
        <translation>Impossible d&apos;allouer les tableaux de photons.
Réduisez le nombre de photons.</translation>
    </message>
    <message>
        <source>** Out of Heap Space! **</source>
        <translation>** Mémoire insuffisante ! **</translation>
    </message>
</context>
<context>
    <name>DiffusionResults</name>
    <message>
        <source>Escaping Photons</source>
        <translation>Photons s&apos;échappant</translation>
    </message>
    <message>
        <source>Ticks per Interval</source>
        <translation>Pas de temps par intervalle</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>From Tick</source>
        <translation>Premier pas de temps</translation>
    </message>
    <message>
        <source>Escaped</source>
        <translation>Échappés</translation>
    </message>
</context>
<context>
    <name>DiffusionWindow</name>
    <message>
        <source># of Layers:</source>
        <translation>Nb de couches :</translation>
    </message>
    <message>
        <source>Pulse Photons:</source>
        <translation>Nb de photons :</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Interactions :</translation>
    </message>
    <message>
        <source># Escaped:</source>
        <translation>Nb échappés :</translation>
    </message>
    <message>
        <source>% Escaped:</source>
        <translation>% échappés :</translation>
    </message>
    <message>
        <source>Escaping Photons</source>
        <extracomment>The heading of the graph of photons escaping per interval of time</extracomment>
        <translation>Photons s&apos;échappant</translation>
    </message>
    <message>
        <source>Time -&gt;</source>
        <extracomment>Under the graph&apos;s time axis</extracomment>
        <translation>Temps -&gt;</translation>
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
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source># of &amp;Layers...</source>
        <translation>Nombre de &amp;couches...</translation>
    </message>
    <message>
        <source># of Pulse &amp;Photons...</source>
        <translation>Nombre de &amp;photons...</translation>
    </message>
    <message>
        <source># of Layers</source>
        <translation>Nb de couches</translation>
    </message>
    <message>
        <source>Pulse Photons</source>
        <translation>Nb de photons</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Interactions</translation>
    </message>
    <message>
        <source># Escaped</source>
        <translation>Nb échappés</translation>
    </message>
    <message>
        <source>% Escaped</source>
        <translation>% échappés</translation>
    </message>
    <message numerus="yes">
        <source>A pulse of %n photon(s) in a disc of %1 layers.</source>
        <translation>
            <numerusform>Une impulsion de %n photon dans un disque de %1 couches.</numerusform>
            <numerusform>Une impulsion de %n photons dans un disque de %1 couches.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pulse has not started.</source>
        <translation>L’impulsion n’a pas commencé.</translation>
    </message>
    <message numerus="yes">
        <source>After %n tick(s),</source>
        <translation>
            <numerusform>Après %n pas de temps,</numerusform>
            <numerusform>Après %n pas de temps,</numerusform>
        </translation>
    </message>
    <message>
        <source>no photon has escaped yet.</source>
        <translation>aucun photon ne s’est encore échappé.</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s) escaped</source>
        <translation>
            <numerusform>%n photon s’est échappé</numerusform>
            <numerusform>%n photons se sont échappés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EscapeGraph</name>
    <message>
        <source>Escaping Photons, by interval of time</source>
        <translation>Photons s&apos;échappant, par intervalle de temps</translation>
    </message>
    <message>
        <source>well before the yellow line</source>
        <translation>bien avant la ligne jaune</translation>
    </message>
    <message>
        <source>just before the yellow line</source>
        <translation>juste avant la ligne jaune</translation>
    </message>
    <message>
        <source>at the yellow line</source>
        <translation>sur la ligne jaune</translation>
    </message>
    <message>
        <source>just after the yellow line</source>
        <translation>juste après la ligne jaune</translation>
    </message>
    <message>
        <source>well after the yellow line</source>
        <translation>bien après la ligne jaune</translation>
    </message>
    <message>
        <source>interval %1, ticks %2 and later</source>
        <translation>intervalle %1, à partir du pas de temps %2</translation>
    </message>
    <message>
        <source>interval %1, ticks %2 to %3</source>
        <translation>intervalle %1, pas de temps %2 à %3</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s)</source>
        <translation>
            <numerusform>%n photon</numerusform>
            <numerusform>%n photons</numerusform>
        </translation>
    </message>
    <message>
        <source>at the yellow line T(n²)</source>
        <translation>sur la ligne jaune T(n²)</translation>
    </message>
    <message>
        <source>with no escape after it</source>
        <translation>sans aucun photon échappé ensuite</translation>
    </message>
    <message>
        <source>then a long tail to interval %1</source>
        <translation>puis une longue traîne jusqu&apos;à l&apos;intervalle %1</translation>
    </message>
    <message>
        <source>then falls off by interval %1</source>
        <translation>puis redescend jusqu&apos;à l&apos;intervalle %1</translation>
    </message>
    <message>
        <source>The curve rises to a peak of %1 in interval %2, %3, %4.</source>
        <extracomment>%1 the most photons escaped in one interval, %2 that interval, %3 where it lies from the yellow line, %4 what follows</extracomment>
        <translation>La courbe monte jusqu&apos;à un maximum de %1 dans l&apos;intervalle %2, %3, %4.</translation>
    </message>
</context>
<context>
    <name>ExperimentWindow</name>
    <message>
        <source>Change Photon &amp;Energy...</source>
        <translation>Changer l&apos;é&amp;nergie des photons...</translation>
    </message>
    <message>
        <source>Select &amp;Gas Atoms</source>
        <translation>Choisir les atomes du &amp;gaz</translation>
    </message>
    <message>
        <source>Run Photons</source>
        <translation>Photons/série</translation>
    </message>
    <message>
        <source>Energy (eV)</source>
        <translation>Énergie (eV)</translation>
    </message>
    <message>
        <source>Wavelength (nm)</source>
        <translation>Longueur d&apos;onde (nm)</translation>
    </message>
    <message>
        <source>Gas Atoms</source>
        <translation>Atomes du gaz</translation>
    </message>
    <message>
        <source>Run Photons:</source>
        <translation>Photons/série :</translation>
    </message>
    <message>
        <source>Energy (EV):</source>
        <translation>Énergie (eV) :</translation>
    </message>
    <message>
        <source>Wavelength(NM):</source>
        <translation>Long. d&apos;onde (nm) :</translation>
    </message>
    <message>
        <source>Gas Atoms:</source>
        <translation>Atomes du gaz :</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1
IOResult = %2</source>
        <extracomment>%1 says what failed and names the file; %2 is the number of the I/O error (IOResult).</extracomment>
        <translation>%1
Code d&apos;erreur d&apos;E/S = %2</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Cannot Keep the Previous File as %1
%2 Was Not Replaced</source>
        <extracomment>%1 is the backup&apos;s file name (sunopts.bak), %2 the options file&apos;s (sunopts.ini).</extracomment>
        <translation>Impossible de conserver l&apos;ancien fichier sous le nom %1
%2 n&apos;a pas été remplacé</translation>
    </message>
    <message>
        <source>Cannot Save File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>Impossible d&apos;enregistrer le fichier %1</translation>
    </message>
</context>
<context>
    <name>FlowWindow</name>
    <message>
        <source>Flow</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Flux</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source># of &amp;Layers...</source>
        <translation>Nombre de &amp;couches...</translation>
    </message>
    <message>
        <source>&amp;Trails</source>
        <translation>&amp;Traces</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>YES</source>
        <extracomment>Whether trails are shown, in the panel and the results</extracomment>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source># of Layers:</source>
        <translation>Nb de couches :</translation>
    </message>
    <message>
        <source>Show Trails:</source>
        <translation>Traces :</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Interactions :</translation>
    </message>
    <message>
        <source>Percent Out:</source>
        <translation>% du rayon :</translation>
    </message>
    <message>
        <source># of Layers</source>
        <translation>Nb de couches</translation>
    </message>
    <message>
        <source>Show Trails</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Interactions</translation>
    </message>
    <message>
        <source>Percent Out</source>
        <translation>% du rayon</translation>
    </message>
    <message numerus="yes">
        <source>A disc of %n layer(s).</source>
        <translation>
            <numerusform>Un disque de %n couche.</numerusform>
            <numerusform>Un disque de %n couches.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photon is at its centre.</source>
        <translation>Le photon est en son centre.</translation>
    </message>
    <message numerus="yes">
        <source>The photon got out after %n interaction(s).</source>
        <translation>
            <numerusform>Le photon est sorti après %n interaction.</numerusform>
            <numerusform>Le photon est sorti après %n interactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The photon is %1 percent of the way out after %n interaction(s).</source>
        <translation>
            <numerusform>Le photon a parcouru %1 pour cent du chemin vers l’extérieur après %n interaction.</numerusform>
            <numerusform>Le photon a parcouru %1 pour cent du chemin vers l’extérieur après %n interactions.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InteractionWindow</name>
    <message>
        <source>Line</source>
        <translation>Raie</translation>
    </message>
    <message>
        <source>Continuum</source>
        <translation>Continuum</translation>
    </message>
    <message>
        <source>Large Scale</source>
        <translation>Grande échelle</translation>
    </message>
    <message>
        <source>Close-Up</source>
        <translation>Gros plan</translation>
    </message>
    <message>
        <source>Interaction</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>&amp;Large Scale</source>
        <translation>&amp;Grande échelle</translation>
    </message>
    <message>
        <source>&amp;Close-Up</source>
        <translation>Gros &amp;plan</translation>
    </message>
    <message>
        <source>&amp;Photon Type</source>
        <translation>&amp;Type de photon</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Raie</translation>
    </message>
    <message>
        <source>&amp;Continuum</source>
        <translation>&amp;Continuum</translation>
    </message>
    <message>
        <source>Photon Type:</source>
        <translation>Type de photon :</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vue :</translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation>Envoyés :</translation>
    </message>
    <message>
        <source>Scattered:</source>
        <translation>Diffusés :</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Interactions :</translation>
    </message>
    <message>
        <source>Max    &quot;    :</source>
        <extracomment>The most interactions of one photon; the ditto mark repeats &quot;Interactions&quot; above</extracomment>
        <translation>Max    &quot;     :</translation>
    </message>
    <message>
        <source>Photon Type</source>
        <translation>Type de photon</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Photons Sent</source>
        <translation>Photons envoyés</translation>
    </message>
    <message>
        <source>Scattered</source>
        <translation>Diffusés</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Interactions</translation>
    </message>
    <message>
        <source>Max Interactions</source>
        <translation>Interactions max.</translation>
    </message>
    <message>
        <source>Continuum photons cross a gas,</source>
        <translation>Des photons du continuum traversent un gaz,</translation>
    </message>
    <message>
        <source>Line photons cross a gas,</source>
        <translation>Des photons de raie traversent un gaz,</translation>
    </message>
    <message>
        <source>seen close up.</source>
        <translation>vus de près.</translation>
    </message>
    <message>
        <source>seen at large scale.</source>
        <translation>vus à grande échelle.</translation>
    </message>
    <message>
        <source>No photon has been sent yet.</source>
        <translation>Aucun photon n’a encore été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s) sent,</source>
        <translation>
            <numerusform>%n photon envoyé,</numerusform>
            <numerusform>%n photons envoyés,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scattered.</source>
        <translation>
            <numerusform>%n diffusé.</numerusform>
            <numerusform>%n diffusés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last one interacted %n time(s),</source>
        <translation>
            <numerusform>Le dernier a interagi %n fois,</numerusform>
            <numerusform>Le dernier a interagi %n fois,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the most for one photon is %n.</source>
        <translation>
            <numerusform>le maximum pour un photon est %n.</numerusform>
            <numerusform>le maximum pour un photon est %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabOptions</name>
    <message>
        <source>Lab Folder</source>
        <extracomment>The caption of the boxes about the lab folder&apos;s first options.</extracomment>
        <translation>Dossier du labo</translation>
    </message>
    <message>
        <source>The preset %1 is not an options file of version %2.</source>
        <extracomment>%1 is the preset&apos;s file, %2 the only version this program reads, e.g. 0.50.</extracomment>
        <translation>Le préréglage %1 n’est pas un fichier d’options de la version %2.</translation>
    </message>
    <message>
        <source>The preset %1 cannot be read: %2.</source>
        <extracomment>%1 is the preset&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Le préréglage %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The exercise runs on the built-in settings and writes no sunopts.ini, so that the next start takes the preset once the lab administrator has mended it.</source>
        <translation>L’exercice utilise les réglages intégrés et n’écrit pas de sunopts.ini, afin que le prochain démarrage reprenne le préréglage une fois que l’administration du labo l’aura réparé.</translation>
    </message>
    <message>
        <source>Cannot save sunopts.ini in the lab folder %1: %2.</source>
        <extracomment>%1 is the lab folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d’enregistrer sunopts.ini dans le dossier du labo %1 : %2.</translation>
    </message>
    <message>
        <source>The exercise runs on the preset&apos;s settings; the options dialog cannot save them here.</source>
        <translation>L’exercice utilise les réglages du préréglage ; la boîte de dialogue des options ne peut pas les enregistrer ici.</translation>
    </message>
    <message>
        <source>The exercise runs on the built-in settings; the options dialog cannot save them here.</source>
        <translation>L’exercice utilise les réglages intégrés ; la boîte de dialogue des options ne peut pas les enregistrer ici.</translation>
    </message>
    <message>
        <source>It is passed over.</source>
        <extracomment>Said of a preset that cannot be used when a later one can.</extracomment>
        <translation>Il est ignoré.</translation>
    </message>
</context>
<context>
    <name>LineEmissionWindow</name>
    <message>
        <source>Emission</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Continuum</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Continuum</translation>
    </message>
    <message>
        <source>Experiment</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source># of &amp;Photons (for &quot;Run&quot;)...</source>
        <translation>&amp;Photons par série...</translation>
    </message>
    <message>
        <source>Run Photons:</source>
        <translation>Photons/série :</translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation>Envoyés :</translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation>Détectés :</translation>
    </message>
    <message>
        <source>Not Detected:</source>
        <translation>Non détectés :</translation>
    </message>
    <message>
        <source>** Line Photons **</source>
        <translation>** Photons de raie **</translation>
    </message>
    <message>
        <source>* Continuum Photons *</source>
        <translation>* Photons du continuum *</translation>
    </message>
    <message>
        <source>Continuum</source>
        <comment>photon type</comment>
        <extracomment>The photon type in the results</extracomment>
        <translation>Continuum</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>photon type</comment>
        <translation>Raie</translation>
    </message>
    <message>
        <source>Photon Type</source>
        <translation>Type de photon</translation>
    </message>
    <message>
        <source>Run Photons</source>
        <translation>Photons/série</translation>
    </message>
    <message>
        <source>Photons Sent</source>
        <translation>Photons envoyés</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Détectés</translation>
    </message>
    <message>
        <source>Not Detected</source>
        <translation>Non détectés</translation>
    </message>
    <message>
        <source>hydrogen (H)</source>
        <translation>d’hydrogène (H)</translation>
    </message>
    <message>
        <source>oxygen (O)</source>
        <translation>d’oxygène (O)</translation>
    </message>
    <message>
        <source>magnesium (Mg)</source>
        <translation>de magnésium (Mg)</translation>
    </message>
    <message>
        <source>sodium (Na)</source>
        <translation>de sodium (Na)</translation>
    </message>
    <message>
        <source>calcium (Ca)</source>
        <translation>de calcium (Ca)</translation>
    </message>
    <message>
        <source>Line photons from a lamp cross a tube of gas to a detector.</source>
        <translation>Des photons de raie venus d’une lampe traversent un tube de gaz jusqu’à un détecteur.</translation>
    </message>
    <message>
        <source>Continuum photons from a lamp cross a tube of gas to a detector.</source>
        <translation>Des photons du continuum venus d’une lampe traversent un tube de gaz jusqu’à un détecteur.</translation>
    </message>
    <message>
        <source>Photons of %1 eV (%2 nm) cross a tube of %3 gas to a detector.</source>
        <translation>Des photons de %1 eV (%2 nm) traversent un tube de gaz %3 jusqu’à un détecteur.</translation>
    </message>
    <message>
        <source>No photon has been sent yet.</source>
        <translation>Aucun photon n’a encore été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photon(s) reached the detector;</source>
        <translation>
            <numerusform>%1 sur %n photon a atteint le détecteur ;</numerusform>
            <numerusform>%1 sur %n photons ont atteint le détecteur ;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 did not, absorbed and re-emitted by the gas.</source>
        <translation>%1 non, absorbés et réémis par le gaz.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TAVI Exercise - Helioflux</source>
        <translation>Exercice TAVI - Helioflux</translation>
    </message>
    <message>
        <source>Cannot Read File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>Current File sunopts.ini is Obsolete.  
Delete File and Continue?</source>
        <extracomment>sunopts.ini is the options file&apos;s name and stays as it is.</extracomment>
        <translation>Le fichier actuel sunopts.ini est obsolète.  
Supprimer le fichier et continuer ?</translation>
    </message>
    <message>
        <source>Version Error</source>
        <translation>Erreur de version</translation>
    </message>
    <message>
        <source>Cannot Delete File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>Impossible de supprimer le fichier %1</translation>
    </message>
    <message>
        <source>&amp;Log In...</source>
        <extracomment>The menu bar&apos;s command that opens the students&apos; login.</extracomment>
        <translation>&amp;Connexion...</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <extracomment>The menu bar&apos;s menu of the simulations.</extracomment>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>Close &amp;All Simulations</source>
        <extracomment>The Simulation menu&apos;s item that closes every open simulation window.</extracomment>
        <translation>Fermer &amp;toutes les simulations</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The menu bar&apos;s command that ends the exercise.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>On &amp;Help</source>
        <extracomment>The Help menu&apos;s item: how to use the help.</extracomment>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <extracomment>The Help menu&apos;s item: the first steps of the exercise.</extracomment>
        <translation>&amp;Premiers pas</translation>
    </message>
    <message>
        <source>&amp;User Help</source>
        <extracomment>The Help menu&apos;s item: the help the supervisor wrote for this exercise.</extracomment>
        <translation>Aide &amp;complémentaire</translation>
    </message>
    <message>
        <source>&amp;About This Exercise...</source>
        <translation>À pr&amp;opos de cet exercice...</translation>
    </message>
    <message>
        <source>Close All Open Simulations
and Clear All Checkmarks?</source>
        <translation>Fermer toutes les simulations ouvertes
et effacer toutes les coches ?</translation>
    </message>
    <message>
        <source>** End All Simulations? **</source>
        <translation>** Fermer toutes les simulations ? **</translation>
    </message>
    <message>
        <source>** Exercise Finished? **</source>
        <translation>** Exercice terminé ? **</translation>
    </message>
    <message>
        <source>Do You Really Want to Quit this Exercise?</source>
        <translation>Voulez-vous vraiment quitter cet exercice ?</translation>
    </message>
    <message>
        <source>On Help</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>User Help</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Aide complémentaire</translation>
    </message>
    <message>
        <source>Help - On Help</source>
        <translation>Aide - Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>No Help Available</source>
        <translation>Aucune aide disponible</translation>
    </message>
    <message>
        <source>Help - Getting Started</source>
        <translation>Aide - Premiers pas</translation>
    </message>
    <message>
        <source>Help - User Help</source>
        <translation>Aide - Aide complémentaire</translation>
    </message>
    <message>
        <source>No User Help Available for this Exercise</source>
        <translation>Aucune aide complémentaire pour cet exercice</translation>
    </message>
    <message>
        <source>Cannot Access File 
%1
IOResult = %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the number of the I/O error (IOResult).</extracomment>
        <translation>Impossible d&apos;accéder au fichier 
%1
Code d&apos;erreur d&apos;E/S = %2</translation>
    </message>
    <message>
        <source>BMP File Error</source>
        <translation>Erreur de fichier BMP</translation>
    </message>
    <message>
        <source>Title picture</source>
        <translation>Image de titre</translation>
    </message>
    <message>
        <source>Laboratory picture</source>
        <translation>Image du laboratoire</translation>
    </message>
    <message>
        <source>Helioflux title picture: the Sun, with the zigzag path of a photon from its centre out to its surface, and the words TAVI Helioflux, Solar Energy Flow, a laboratory exercise in astronomy.</source>
        <translation>Image de titre de Helioflux : le Soleil, avec le chemin en zigzag d’un photon de son centre jusqu’à sa surface, et les mots TAVI Helioflux, flux d’énergie solaire, un exercice de laboratoire en astronomie.</translation>
    </message>
    <message>
        <source>Helioflux laboratory picture: a lamp shines through a tube of glowing gas towards a detector with a counter; photons leave the tube in every direction. On the wall hang a picture of the Sun, a spectrum and a window.</source>
        <translation>Image du laboratoire de Helioflux : une lampe éclaire un tube de gaz lumineux vers un détecteur avec un compteur ; des photons quittent le tube dans toutes les directions. Au mur, une image du Soleil, un spectre et une fenêtre.</translation>
    </message>
</context>
<context>
    <name>ParameterEntry</name>
    <message>
        <source>Set # of Photons</source>
        <translation>Nombre de photons</translation>
    </message>
    <message>
        <source>Enter Number of Photons for Pulse (%1 ... %2)</source>
        <translation>Entrez le nombre de photons de l&apos;impulsion (%1 ... %2)</translation>
    </message>
    <message>
        <source># of Photons (=%1) is Invalid or Out of Range!</source>
        <translation>Nombre de photons (=%1) invalide ou hors limites !</translation>
    </message>
    <message>
        <source>Enter Number of Photons for &quot;Run&quot; (%1..%2)</source>
        <translation>Entrez le nombre de photons par série (%1..%2)</translation>
    </message>
    <message>
        <source># Entered (=%1) is Invalid or Out of Range!</source>
        <translation>Nombre saisi (=%1) invalide ou hors limites !</translation>
    </message>
    <message>
        <source>Set # of Layers</source>
        <translation>Nombre de couches</translation>
    </message>
    <message>
        <source>Enter Number of Layers for Simulation (%1 ... %2)</source>
        <translation>Entrez le nombre de couches (%1 ... %2)</translation>
    </message>
    <message>
        <source># of Layers (=%1) is Invalid or Out of Range!</source>
        <translation>Nombre de couches (=%1) invalide ou hors limites !</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>Erreur de saisie !</translation>
    </message>
</context>
<context>
    <name>PresetWriter</name>
    <message>
        <source>%1 holds the character &apos;%2&apos;, which sunopts.ini cannot store: use only Latin-1 (Western European) letters and signs</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;; %2 is the character.</extracomment>
        <translation>%1 contient le caractère « %2 », que sunopts.ini ne peut pas enregistrer : n&apos;utilisez que des lettres et des signes Latin-1 (Europe occidentale)</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;.</extracomment>
        <translation>%1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>%1 must be a plain file name, without a folder: &apos;%2&apos;</source>
        <extracomment>%1 names the value, an option such as --reminder; %2 is the value as given.</extracomment>
        <translation>%1 doit être un simple nom de fichier, sans dossier : « %2 »</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters, not %3: &apos;%4&apos;</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;; %2 is the most characters it may hold, %3 how many it holds, %4 the value as given.</extracomment>
        <translation>%1 admet au plus %2 caractères, et non %3 : « %4 »</translation>
    </message>
    <message>
        <source>%1 takes KEY=NAME with KEY one of %2, not &apos;%3&apos;</source>
        <extracomment>%1 is the option, --picture or --help-file; KEY=NAME as in the help; %2 lists the keys, which stay as they are; %3 is the value as given.</extracomment>
        <translation>%1 attend CLÉ=NOM, où CLÉ est l&apos;une des clés %2, et non « %3 »</translation>
    </message>
    <message>
        <source>--picture-folder of 80 characters leaves no room for the closing separator: end it with / or make it shorter</source>
        <translation>la valeur de --picture-folder fait 80 caractères et ne laisse pas de place pour le séparateur final : terminez-la par / ou raccourcissez-la</translation>
    </message>
    <message>
        <source>--password-file: the password is empty</source>
        <translation>--password-file : le mot de passe est vide</translation>
    </message>
    <message>
        <source>the password</source>
        <extracomment>Names the password in the messages about values, e.g. &quot;the password holds a control character&quot;.</extracomment>
        <translation>le mot de passe</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>%1 says which value cannot be stored and why.</extracomment>
        <translation>%1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>warning: %1 keeps the built-in supervisor password; give another with --password-file</source>
        <extracomment>%1 is the options file.</extracomment>
        <translation>avertissement : %1 conserve le mot de passe enseignant intégré au programme ; indiquez-en un autre avec --password-file</translation>
    </message>
    <message>
        <source>%1 holds no password line</source>
        <extracomment>%1 names where the password is read from: --password-file and the file.</extracomment>
        <translation>%1 ne contient aucune ligne de mot de passe</translation>
    </message>
    <message>
        <source>%1: the first line is longer than %2 bytes, which no password is</source>
        <extracomment>%1 names where the password is read from: --password-file and the file; %2 is the most bytes read.</extracomment>
        <translation>%1 : la première ligne dépasse %2 octets, ce qu’aucun mot de passe ne fait</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 names where the password is read from: --password-file and the file; %2 is the system&apos;s reason.</extracomment>
        <translation>%1 : lecture impossible : %2</translation>
    </message>
    <message>
        <source>the password holds more than %1 characters</source>
        <extracomment>%1 is the most characters a password may have.</extracomment>
        <translation>le mot de passe compte plus de %1 caractères</translation>
    </message>
    <message>
        <source>the password holds a character that sunopts.ini cannot store: use only Latin-1 (Western European) letters and signs, without control characters</source>
        <translation>le mot de passe contient un caractère que sunopts.ini ne peut pas stocker : n’utilisez que des lettres et signes Latin-1 (Europe de l’Ouest), sans caractères de contrôle</translation>
    </message>
    <message>
        <source>%1 is not an options file of version %2; nothing was written. Give --start-over to replace it with one made from the defaults</source>
        <extracomment>%1 is the options file, %2 the only version this program reads, e.g. 0.50; --start-over stays as it is.</extracomment>
        <translation>%1 n’est pas un fichier d’options de la version %2 ; rien n’a été écrit. Donnez --start-over pour le remplacer par un fichier fait des valeurs par défaut</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was written. Give --start-over to replace it with one made from the defaults</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason; --start-over stays as it is.</extracomment>
        <translation>impossible de lire %1 : %2 ; rien n’a été écrit. Donnez --start-over pour le remplacer par un fichier fait des valeurs par défaut</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the previous file could not be kept</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire %1 : %2 ; le fichier précédent n’a pas pu être conservé</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>warning: other accounts cannot read %1, since the folder %2 is closed to them; the students&apos; starts will not find it</source>
        <extracomment>%1 is the options file, %2 a folder on the way to it.</extracomment>
        <translation>avertissement : les autres comptes ne peuvent pas lire %1, car le dossier %2 leur est fermé ; les démarrages des étudiants ne le trouveront pas</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Select &quot;OK&quot; to Quit Exercise, &quot;Cancel&quot; to Continue.</source>
        <extracomment>The last line of the quit reminder; OK and Cancel are the box&apos;s buttons, named as they read.</extracomment>
        <translation>Choisissez « OK » pour quitter l&apos;exercice, ou « Annuler » pour continuer.</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>Running.</source>
        <translation>En cours.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Set: %1.</source>
        <translation>Réglé : %1.</translation>
    </message>
    <message>
        <source>Results copied.</source>
        <translation>Résultats copiés.</translation>
    </message>
    <message>
        <source>Results saved as %1.</source>
        <translation>Résultats enregistrés sous %1.</translation>
    </message>
</context>
<context>
    <name>SimWindow</name>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>Run Simulation</source>
        <translation>Lancer la simulation</translation>
    </message>
    <message>
        <source>Stop Simulation</source>
        <translation>Arrêter la simulation</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help for Simulation</source>
        <translation>Aide de la simulation</translation>
    </message>
    <message>
        <source>No Help Available for this Simulation</source>
        <translation>Aucune aide disponible pour cette simulation</translation>
    </message>
    <message>
        <source>No Help!</source>
        <translation>Pas d&apos;aide !</translation>
    </message>
    <message>
        <source>Finished With %1 Simulation?</source>
        <extracomment>%1 is the simulation&apos;s short name, as in &quot;Finished With Flow Simulation?&quot;</extracomment>
        <translation>Avez-vous terminé la simulation %1 ?</translation>
    </message>
    <message>
        <source>** Quit Simulation? **</source>
        <translation>** Quitter la simulation ? **</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved to %1:
%2</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés dans %1 :
%2</translation>
    </message>
    <message>
        <source>Results Not Saved</source>
        <translation>Résultats non enregistrés</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Comptages</translation>
    </message>
    <message>
        <source>Simulation picture</source>
        <translation>Image de la simulation</translation>
    </message>
</context>
<context>
    <name>Simulations</name>
    <message>
        <source>&amp;Interaction</source>
        <translation>&amp;Interaction</translation>
    </message>
    <message>
        <source>Photon/Atom Interaction Simulation</source>
        <translation>Simulation de l&apos;interaction photon/atome</translation>
    </message>
    <message>
        <source>&amp;Flow</source>
        <extracomment>The Simulation menu&apos;s submenu of the simulations of the energy&apos;s flow out of the Sun.</extracomment>
        <translation>&amp;Flux</translation>
    </message>
    <message>
        <source>1 &amp;Photon</source>
        <extracomment>The Flow submenu&apos;s item: one photon&apos;s way out of the Sun.</extracomment>
        <translation>1 &amp;photon</translation>
    </message>
    <message>
        <source>Solar Energy Flow Simulation</source>
        <translation>Simulation du flux d&apos;énergie solaire</translation>
    </message>
    <message>
        <source>&amp;Diffusion</source>
        <translation>&amp;Diffusion</translation>
    </message>
    <message>
        <source>Solar Photon Diffusion Simulation</source>
        <translation>Simulation de la diffusion des photons solaires</translation>
    </message>
    <message>
        <source>&amp;Emission</source>
        <extracomment>The Simulation menu&apos;s item of the line emission simulation.</extracomment>
        <translation>É&amp;mission</translation>
    </message>
    <message>
        <source>Line Photon Simulation</source>
        <translation>Simulation des photons de raie</translation>
    </message>
    <message>
        <source>&amp;Continuum</source>
        <extracomment>The Simulation menu&apos;s item of the continuum emission simulation.</extracomment>
        <translation>&amp;Continuum</translation>
    </message>
    <message>
        <source>Continuum Photon Simulation</source>
        <translation>Simulation des photons du continuum</translation>
    </message>
    <message>
        <source>E&amp;Xperiment</source>
        <translation>E&amp;xpérience</translation>
    </message>
    <message>
        <source>Experiment Simulation</source>
        <translation>Simulation de l&apos;expérience</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>A laboratory exercise on how the Sun&apos;s energy gets out.
Without options it works in the current folder: it reads and writes sunopts.ini there, and reads
the title pictures, help texts and reminder from there or else from the installed data folder.</source>
        <translation>Un exercice de laboratoire : comment l&apos;énergie du Soleil parvient à en sortir.
Sans option, il travaille dans le dossier courant : il y lit et y écrit sunopts.ini, et y lit
les images de titre, les textes d&apos;aide et le rappel, ou à défaut dans le dossier de données installé.</translation>
    </message>
    <message>
        <source>Work in DIR, creating it if need be. Without this option, the environment variable %1 names the folder.</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>Travailler dans DOSSIER, en le créant si besoin. Sans cette option, la variable d&apos;environnement %1 désigne le dossier.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>The value of an option in the help, a folder: translate it as in the descriptions.</extracomment>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>Work in the per-user lab folder, $XDG_DATA_HOME/helioflux (~/.local/share/helioflux), creating it if need be; the desktop menu starts the program so.</source>
        <translation>Travailler dans le dossier de laboratoire personnel, $XDG_DATA_HOME/helioflux (~/.local/share/helioflux), en le créant si besoin ; c&apos;est ainsi que le menu du bureau lance le programme.</translation>
    </message>
    <message>
        <source>Save the main window&apos;s first picture, the title screen, as a PNG file FILE and end.</source>
        <translation>Enregistrer la première image de la fenêtre principale, l&apos;écran de titre, dans le fichier PNG FICHIER, puis terminer.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of an option in the help, a file: translate it as in the descriptions.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Speak the language CODE (en, de, es, fr) instead of the desktop&apos;s language.</source>
        <translation>Utiliser la langue CODE (en, de, es, fr) au lieu de celle du bureau.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of an option in the help, a language code such as &quot;de&quot;.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Write the options file DIR/sunopts.ini with the values of the options below, starting from the file already there or from the defaults, and end; DIR is created if need be. The preset that new lab folders start from is /etc/xdg/helioflux/sunopts.ini.</source>
        <translation>Écrire le fichier d&apos;options DOSSIER/sunopts.ini avec les valeurs des options ci-dessous, en partant du fichier déjà présent ou des valeurs par défaut, puis terminer ; DOSSIER est créé si besoin. Le préréglage dont partent les nouveaux dossiers de laboratoire est /etc/xdg/helioflux/sunopts.ini.</translation>
    </message>
    <message>
        <source>With --write-preset: the default lab table number, up to 4 characters.</source>
        <translation>Avec --write-preset : le numéro de table par défaut, 4 caractères au plus.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of an option in the help, a number: translate it as in the descriptions.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>With --write-preset: read the supervisor password, up to 16 characters, from the first line of FILE, or of standard input for -. It is never given on the command line, where others could read it.</source>
        <translation>Avec --write-preset : lire le mot de passe enseignant, 16 caractères au plus, dans la première ligne de FICHIER, ou de l&apos;entrée standard pour -. Il n&apos;est jamais donné sur la ligne de commande, où d&apos;autres pourraient le lire.</translation>
    </message>
    <message>
        <source>With --write-preset: the folder of the pictures and the reminder, up to 80 characters.</source>
        <translation>Avec --write-preset : le dossier des images et du rappel, 80 caractères au plus.</translation>
    </message>
    <message>
        <source>With --write-preset: a picture&apos;s file name, up to 12 characters; KEY is one of %1.</source>
        <extracomment>%1 lists the keys, e.g. &quot;logo, logo16, title, title16&quot;; they stay as they are.</extracomment>
        <translation>Avec --write-preset : le nom de fichier d&apos;une image, 12 caractères au plus ; CLÉ est l&apos;une des clés %1.</translation>
    </message>
    <message>
        <source>KEY=NAME</source>
        <extracomment>The value of an option in the help, a key and a file name: translate it as in the descriptions.</extracomment>
        <translation>CLÉ=NOM</translation>
    </message>
    <message>
        <source>With --write-preset: a help text&apos;s file name, up to 12 characters; KEY is one of %1.</source>
        <extracomment>%1 lists the keys, e.g. &quot;on-help, start, user, interaction&quot;; they stay as they are.</extracomment>
        <translation>Avec --write-preset : le nom de fichier d&apos;un texte d&apos;aide, 12 caractères au plus ; CLÉ est l&apos;une des clés %1.</translation>
    </message>
    <message>
        <source>With --write-preset: the reminder&apos;s file name, up to 12 characters.</source>
        <translation>Avec --write-preset : le nom de fichier du rappel, 12 caractères au plus.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The value of an option in the help, a file name: translate it as in the descriptions.</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>%1
Try --help for the options.</source>
        <extracomment>%1 is the command line&apos;s error, as Qt words it.</extracomment>
        <translation>%1
Essayez --help pour voir les options.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
Try --help for the options.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Argument inattendu « %1 ».
Essayez --help pour voir les options.</translation>
    </message>
    <message>
        <source>The folder named by --write-preset is empty.</source>
        <translation>Le nom de dossier donné à --write-preset est vide.</translation>
    </message>
    <message>
        <source>--%1 is a value for --write-preset.
Try --help for the options.</source>
        <extracomment>%1 is an option&apos;s name, e.g. table; it stays as it is.</extracomment>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --write-preset.
Essayez --help pour voir les options.</translation>
    </message>
    <message>
        <source>There is no per-user lab folder, $XDG_DATA_HOME/helioflux or ~/.local/share/helioflux: HOME is not set and XDG_DATA_HOME names no absolute folder.</source>
        <translation>Il n&apos;y a pas de dossier de laboratoire personnel, $XDG_DATA_HOME/helioflux ou ~/.local/share/helioflux : HOME n&apos;est pas défini et XDG_DATA_HOME ne désigne aucun dossier absolu.</translation>
    </message>
    <message>
        <source>The lab folder named by --lab-folder is empty.</source>
        <translation>Le nom de dossier donné à --lab-folder est vide.</translation>
    </message>
    <message>
        <source>Cannot work in the lab folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de travailler dans le dossier de laboratoire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot work in the lab folder %1: it is the installed data folder %2 or lies inside it, and the install&apos;s files must stay as installed. Name another folder with --lab-folder, HELIOFLUX_LAB_FOLDER or XDG_DATA_HOME.</source>
        <extracomment>%1 is the lab folder asked for, %2 the installed data folder.</extracomment>
        <translation>Impossible de travailler dans le dossier de laboratoire %1 : c&apos;est le dossier de données installé %2 ou il se trouve à l&apos;intérieur, et les fichiers installés doivent rester tels quels. Indiquez un autre dossier avec --lab-folder, HELIOFLUX_LAB_FOLDER ou XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>With --write-preset: start from the defaults, not from the file already there; without it, a file that cannot be read or is of another version is refused.</source>
        <translation>Avec --write-preset : partir des valeurs par défaut, et non du fichier déjà présent ; sans cette option, un fichier illisible ou d’une autre version est refusé.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>it is not a regular file but a FIFO, a device or a socket</source>
        <translation>ce n’est pas un fichier ordinaire, mais un FIFO, un périphérique ou un socket</translation>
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
        <translation>À propos de cet exercice</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes the About box.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Helioflux Exercise</source>
        <translation>Exercice Helioflux</translation>
    </message>
    <message>
        <source>Helioflux is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Helioflux est un logiciel libre sous licence publique générale GNU (GNU GPL), version 3 ou ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Helioflux icon</source>
        <translation>Icône de Helioflux</translation>
    </message>
</context>
<context>
    <name>config::LoginDialog</name>
    <message>
        <source>Student Accounting</source>
        <translation>Identification des étudiants</translation>
    </message>
    <message>
        <source>Enter Student Name(s)  (firstname...lastname)</source>
        <translation>Tapez le nom de chaque étudiant  (prénom...nom)</translation>
    </message>
    <message>
        <source>Student # %1:</source>
        <extracomment>The label of a name field; %1 is the student&apos;s number, 1 to 4.</extracomment>
        <translation>Étudiant n° %1 :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that takes the login.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Laboratory Table Number:</source>
        <translation>Numéro de table :</translation>
    </message>
    <message>
        <source>You Didn&apos;t Enter Anything!</source>
        <translation>Vous n&apos;avez rien saisi !</translation>
    </message>
    <message>
        <source>No Input</source>
        <translation>Aucune saisie</translation>
    </message>
    <message>
        <source>Have You Finished Logging In?</source>
        <translation>Avez-vous terminé la connexion ?</translation>
    </message>
    <message>
        <source>Login Complete</source>
        <translation>Connexion terminée</translation>
    </message>
</context>
<context>
    <name>config::OptionsDialog</name>
    <message>
        <source>256-Color Logo</source>
        <translation>Logo 256 couleurs</translation>
    </message>
    <message>
        <source>16-Color Logo</source>
        <translation>Logo 16 couleurs</translation>
    </message>
    <message>
        <source>256-Color Title</source>
        <translation>Titre 256 couleurs</translation>
    </message>
    <message>
        <source>16-Color Title</source>
        <translation>Titre 16 couleurs</translation>
    </message>
    <message>
        <source>Start Help File</source>
        <translation>Aide Premiers pas</translation>
    </message>
    <message>
        <source>User Help File</source>
        <translation>Aide complémentaire</translation>
    </message>
    <message>
        <source>Reminder File</source>
        <translation>Fichier de rappel</translation>
    </message>
    <message>
        <source>Startup Parameters/Options</source>
        <translation>Paramètres de démarrage/Options</translation>
    </message>
    <message>
        <source>Directory Path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Lab Table #</source>
        <extracomment>The label of the default laboratory table number.</extracomment>
        <translation>N° de table</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>The label of the field for a new supervisor password.</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>(16 Chrs Max, Case Sensitive)</source>
        <extracomment>Below the password field: at most 16 characters, capitals and small letters differ.</extracomment>
        <translation>(16 car. max., sensible à la casse)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The button that takes the options.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The button that leaves the options as they were.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1 Holds a Character That SUNOPTS.INI Cannot Store.
Use Only Letters, Digits and Signs of Western European Languages (Latin-1).</source>
        <extracomment>%1 is the label of the field that holds the character, e.g. &quot;Directory Path&quot;.</extracomment>
        <translation>« %1 » contient un caractère que SUNOPTS.INI ne peut pas enregistrer.
N&apos;utilisez que des lettres, des chiffres et des signes des langues d&apos;Europe occidentale (Latin-1).</translation>
    </message>
    <message>
        <source>Character Not Allowed</source>
        <translation>Caractère non autorisé</translation>
    </message>
    <message>
        <source>A Directory Path of 80 Characters Leaves No Room for the Closing \.
End It with \ or / or : or Make It Shorter.</source>
        <translation>Un chemin de 80 caractères ne laisse pas de place pour le \ final.
Terminez-le par \, / ou :, ou raccourcissez-le.</translation>
    </message>
    <message>
        <source>Directory Path Too Long</source>
        <translation>Chemin du dossier trop long</translation>
    </message>
    <message>
        <source>The New Password Is Now in Effect.</source>
        <translation>Le nouveau mot de passe est désormais en vigueur.</translation>
    </message>
    <message>
        <source>Password Confirmed</source>
        <translation>Mot de passe confirmé</translation>
    </message>
    <message>
        <source>Save new values as defaults in SUNOPTS.INI?</source>
        <translation>Enregistrer les nouvelles valeurs comme valeurs par défaut dans SUNOPTS.INI ?</translation>
    </message>
    <message>
        <source>Options OK</source>
        <extracomment>The caption: the options were taken.</extracomment>
        <translation>Options validées</translation>
    </message>
    <message>
        <source>Interaction Sim Help</source>
        <translation>Aide sim. Interaction</translation>
    </message>
    <message>
        <source>Flow Sim Help</source>
        <translation>Aide sim. Flux</translation>
    </message>
    <message>
        <source>Diffusion Sim Help</source>
        <translation>Aide sim. Diffusion</translation>
    </message>
    <message>
        <source>Emission Sim Help</source>
        <translation>Aide sim. Émission</translation>
    </message>
    <message>
        <source>Continuum Sim Help</source>
        <translation>Aide sim. Continuum</translation>
    </message>
    <message>
        <source>Expmnt. Sim Help</source>
        <extracomment>The label of the Experiment simulation&apos;s help file; &quot;Expmnt.&quot; is short for &quot;Experiment&quot;.</extracomment>
        <translation>Aide sim. Expér.</translation>
    </message>
    <message>
        <source>%1 Must Be a Plain File Name, Without a Folder (No / or \ or :).</source>
        <extracomment>%1 is the label of a file-name field, e.g. &quot;Reminder File&quot;.</extracomment>
        <translation>« %1 » doit être un simple nom de fichier, sans dossier (ni / ni \ ni :).</translation>
    </message>
    <message>
        <source>%1 Holds a Control Character.
Use Only Letters, Digits and Signs.</source>
        <extracomment>%1 is the label of the field that holds the character, e.g. &quot;Directory Path&quot;.</extracomment>
        <translation>« %1 » contient un caractère de contrôle.
N&apos;utilisez que des lettres, des chiffres et des signes.</translation>
    </message>
</context>
<context>
    <name>config::PasswordConfirmDialog</name>
    <message>
        <source>Confirm Password Change</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Password Change Not Confirmed!
ReEnter new PW on Options Dialog</source>
        <extracomment>&quot;PW&quot; is short for password; the second line asks to type the new password again in the options dialog.</extracomment>
        <translation>Changement de mot de passe non confirmé !
Retapez le nouveau mot de passe dans les options</translation>
    </message>
    <message>
        <source>Password Not Changed!</source>
        <translation>Mot de passe inchangé !</translation>
    </message>
</context>
<context>
    <name>config::PasswordDialog</name>
    <message>
        <source>Password Required!</source>
        <translation>Mot de passe requis !</translation>
    </message>
    <message>
        <source>Enter Password:</source>
        <translation>Entrez le mot de passe :</translation>
    </message>
    <message>
        <source>Too Many Invalid Passwords!</source>
        <translation>Trop de mots de passe erronés !</translation>
    </message>
    <message>
        <source>Options Access Denied!</source>
        <translation>Accès aux options refusé !</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>sims::PhotonEnergyDialog</name>
    <message>
        <source>Set Photon Energy</source>
        <translation>Énergie des photons</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Electron Volts</source>
        <translation>Électronvolts</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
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
