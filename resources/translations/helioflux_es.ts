<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de desplazamiento vertical</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Vertical scrolling</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>Horizontal scrolling</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>submenu</source>
        <translation>submenú</translation>
    </message>
</context>
<context>
    <name>DiffusionAnimation</name>
    <message>
        <source>Cannot Allocate Photon Arrays.
Reduce the Number of Photons.</source>
        <translation>No se pueden reservar las tablas de fotones.
Reduce el número de fotones.</translation>
    </message>
    <message>
        <source>** Out of Heap Space! **</source>
        <translation>** ¡Memoria agotada! **</translation>
    </message>
</context>
<context>
    <name>DiffusionResults</name>
    <message>
        <source>Escaping Photons</source>
        <translation>Fotones que escapan</translation>
    </message>
    <message>
        <source>Ticks per Interval</source>
        <translation>Tics por intervalo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>From Tick</source>
        <translation>Desde el tic</translation>
    </message>
    <message>
        <source>Escaped</source>
        <translation>Escapados</translation>
    </message>
</context>
<context>
    <name>DiffusionWindow</name>
    <message>
        <source># of Layers:</source>
        <translation>N.º de capas:</translation>
    </message>
    <message>
        <source>Pulse Photons:</source>
        <translation>Fotones/pulso:</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Interacciones:</translation>
    </message>
    <message>
        <source># Escaped:</source>
        <translation>N.º escapados:</translation>
    </message>
    <message>
        <source>% Escaped:</source>
        <translation>% escapados:</translation>
    </message>
    <message>
        <source>Escaping Photons</source>
        <extracomment>The heading of the graph of photons escaping per interval of time</extracomment>
        <translation>Fotones que escapan</translation>
    </message>
    <message>
        <source>Time -&gt;</source>
        <extracomment>Under the graph&apos;s time axis</extracomment>
        <translation>Tiempo -&gt;</translation>
    </message>
    <message>
        <source>T(n )</source>
        <extracomment>The time n squared for n layers; the 2 is drawn raised into the gap</extracomment>
        <translation>T(n )</translation>
    </message>
    <message>
        <source>Diffusion</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parámetros</translation>
    </message>
    <message>
        <source># of &amp;Layers...</source>
        <translation>N.º de &amp;capas...</translation>
    </message>
    <message>
        <source># of Pulse &amp;Photons...</source>
        <translation>N.º de &amp;fotones del pulso...</translation>
    </message>
    <message>
        <source># of Layers</source>
        <translation>N.º de capas</translation>
    </message>
    <message>
        <source>Pulse Photons</source>
        <translation>Fotones/pulso</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Interacciones</translation>
    </message>
    <message>
        <source># Escaped</source>
        <translation>N.º escapados</translation>
    </message>
    <message>
        <source>% Escaped</source>
        <translation>% escapados</translation>
    </message>
    <message numerus="yes">
        <source>A pulse of %n photon(s) in a disc of %1 layers.</source>
        <translation>
            <numerusform>Un pulso de %n fotón en un disco de %1 capas.</numerusform>
            <numerusform>Un pulso de %n fotones en un disco de %1 capas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pulse has not started.</source>
        <translation>El pulso no ha empezado.</translation>
    </message>
    <message numerus="yes">
        <source>After %n tick(s),</source>
        <translation>
            <numerusform>Tras %n tic,</numerusform>
            <numerusform>Tras %n tics,</numerusform>
        </translation>
    </message>
    <message>
        <source>no photon has escaped yet.</source>
        <translation>aún no ha escapado ningún fotón.</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s) escaped</source>
        <translation>
            <numerusform>ha escapado %n fotón</numerusform>
            <numerusform>han escapado %n fotones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EscapeGraph</name>
    <message>
        <source>Escaping Photons, by interval of time</source>
        <translation>Fotones que escapan, por intervalo de tiempo</translation>
    </message>
    <message>
        <source>well before the yellow line</source>
        <translation>mucho antes de la línea amarilla</translation>
    </message>
    <message>
        <source>just before the yellow line</source>
        <translation>justo antes de la línea amarilla</translation>
    </message>
    <message>
        <source>at the yellow line</source>
        <translation>en la línea amarilla</translation>
    </message>
    <message>
        <source>just after the yellow line</source>
        <translation>justo después de la línea amarilla</translation>
    </message>
    <message>
        <source>well after the yellow line</source>
        <translation>mucho después de la línea amarilla</translation>
    </message>
    <message>
        <source>interval %1, ticks %2 and later</source>
        <translation>intervalo %1, desde el tic %2</translation>
    </message>
    <message>
        <source>interval %1, ticks %2 to %3</source>
        <translation>intervalo %1, tics %2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s)</source>
        <translation>
            <numerusform>%n fotón</numerusform>
            <numerusform>%n fotones</numerusform>
        </translation>
    </message>
    <message>
        <source>at the yellow line T(n²)</source>
        <translation>en la línea amarilla T(n²)</translation>
    </message>
    <message>
        <source>with no escape after it</source>
        <translation>sin ningún escape después</translation>
    </message>
    <message>
        <source>then a long tail to interval %1</source>
        <translation>luego una larga cola hasta el intervalo %1</translation>
    </message>
    <message>
        <source>then falls off by interval %1</source>
        <translation>luego baja hasta el intervalo %1</translation>
    </message>
    <message>
        <source>The curve rises to a peak of %1 in interval %2, %3, %4.</source>
        <extracomment>%1 the most photons escaped in one interval, %2 that interval, %3 where it lies from the yellow line, %4 what follows</extracomment>
        <translation>La curva sube hasta un máximo de %1 en el intervalo %2, %3, %4.</translation>
    </message>
</context>
<context>
    <name>ExperimentWindow</name>
    <message>
        <source>Change Photon &amp;Energy...</source>
        <translation>Cambiar &amp;energía del fotón...</translation>
    </message>
    <message>
        <source>Select &amp;Gas Atoms</source>
        <translation>Elegir átomos del &amp;gas</translation>
    </message>
    <message>
        <source>Run Photons</source>
        <translation>Fotones/serie</translation>
    </message>
    <message>
        <source>Energy (eV)</source>
        <translation>Energía (eV)</translation>
    </message>
    <message>
        <source>Wavelength (nm)</source>
        <translation>Longitud de onda (nm)</translation>
    </message>
    <message>
        <source>Gas Atoms</source>
        <translation>Átomos de gas</translation>
    </message>
    <message>
        <source>Run Photons:</source>
        <translation>Fotones/serie:</translation>
    </message>
    <message>
        <source>Energy (EV):</source>
        <translation>Energía (eV):</translation>
    </message>
    <message>
        <source>Wavelength(NM):</source>
        <translation>Long. onda (nm):</translation>
    </message>
    <message>
        <source>Gas Atoms:</source>
        <translation>Átomos de gas:</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1
IOResult = %2</source>
        <extracomment>%1 says what failed and names the file; %2 is the number of the I/O error (IOResult).</extracomment>
        <translation>%1
Código de error de E/S = %2</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Cannot Keep the Previous File as %1
%2 Was Not Replaced</source>
        <extracomment>%1 is the backup&apos;s file name (sunopts.bak), %2 the options file&apos;s (sunopts.ini).</extracomment>
        <translation>No se puede conservar el archivo anterior como %1
%2 no se ha sustituido</translation>
    </message>
    <message>
        <source>Cannot Save File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>No se puede guardar el archivo %1</translation>
    </message>
</context>
<context>
    <name>FlowWindow</name>
    <message>
        <source>Flow</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parámetros</translation>
    </message>
    <message>
        <source># of &amp;Layers...</source>
        <translation>N.º de &amp;capas...</translation>
    </message>
    <message>
        <source>&amp;Trails</source>
        <translation>&amp;Rastro</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>YES</source>
        <extracomment>Whether trails are shown, in the panel and the results</extracomment>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source># of Layers:</source>
        <translation>N.º de capas:</translation>
    </message>
    <message>
        <source>Show Trails:</source>
        <translation>Ver rastro:</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Interacciones:</translation>
    </message>
    <message>
        <source>Percent Out:</source>
        <translation>% del radio:</translation>
    </message>
    <message>
        <source># of Layers</source>
        <translation>N.º de capas</translation>
    </message>
    <message>
        <source>Show Trails</source>
        <translation>Ver rastro</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Interacciones</translation>
    </message>
    <message>
        <source>Percent Out</source>
        <translation>% del radio</translation>
    </message>
    <message numerus="yes">
        <source>A disc of %n layer(s).</source>
        <translation>
            <numerusform>Un disco de %n capa.</numerusform>
            <numerusform>Un disco de %n capas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photon is at its centre.</source>
        <translation>El fotón está en su centro.</translation>
    </message>
    <message numerus="yes">
        <source>The photon got out after %n interaction(s).</source>
        <translation>
            <numerusform>El fotón salió tras %n interacción.</numerusform>
            <numerusform>El fotón salió tras %n interacciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The photon is %1 percent of the way out after %n interaction(s).</source>
        <translation>
            <numerusform>El fotón ha recorrido el %1 por ciento del camino hacia fuera tras %n interacción.</numerusform>
            <numerusform>El fotón ha recorrido el %1 por ciento del camino hacia fuera tras %n interacciones.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InteractionWindow</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Continuum</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Large Scale</source>
        <translation>Gran escala</translation>
    </message>
    <message>
        <source>Close-Up</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Interaction</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Interacción</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>&amp;Large Scale</source>
        <translation>&amp;Gran escala</translation>
    </message>
    <message>
        <source>&amp;Close-Up</source>
        <translation>&amp;Primer plano</translation>
    </message>
    <message>
        <source>&amp;Photon Type</source>
        <translation>&amp;Tipo de fotón</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Línea</translation>
    </message>
    <message>
        <source>&amp;Continuum</source>
        <translation>&amp;Continuo</translation>
    </message>
    <message>
        <source>Photon Type:</source>
        <translation>Tipo de fotón:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vista:</translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation>Enviados:</translation>
    </message>
    <message>
        <source>Scattered:</source>
        <translation>Dispersados:</translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation>Interacciones:</translation>
    </message>
    <message>
        <source>Max    &quot;    :</source>
        <extracomment>The most interactions of one photon; the ditto mark repeats &quot;Interactions&quot; above</extracomment>
        <translation>Máx.    &quot;    :</translation>
    </message>
    <message>
        <source>Photon Type</source>
        <translation>Tipo de fotón</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Photons Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Scattered</source>
        <translation>Dispersados</translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation>Interacciones</translation>
    </message>
    <message>
        <source>Max Interactions</source>
        <translation>Máx. interacciones</translation>
    </message>
    <message>
        <source>Continuum photons cross a gas,</source>
        <translation>Los fotones del continuo atraviesan un gas,</translation>
    </message>
    <message>
        <source>Line photons cross a gas,</source>
        <translation>Los fotones de línea atraviesan un gas,</translation>
    </message>
    <message>
        <source>seen close up.</source>
        <translation>vistos de cerca.</translation>
    </message>
    <message>
        <source>seen at large scale.</source>
        <translation>vistos a gran escala.</translation>
    </message>
    <message>
        <source>No photon has been sent yet.</source>
        <translation>Aún no se ha enviado ningún fotón.</translation>
    </message>
    <message numerus="yes">
        <source>%n photon(s) sent,</source>
        <translation>
            <numerusform>%n fotón enviado,</numerusform>
            <numerusform>%n fotones enviados,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scattered.</source>
        <translation>
            <numerusform>%n dispersado.</numerusform>
            <numerusform>%n dispersados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last one interacted %n time(s),</source>
        <translation>
            <numerusform>El último interaccionó %n vez,</numerusform>
            <numerusform>El último interaccionó %n veces,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the most for one photon is %n.</source>
        <translation>
            <numerusform>el máximo para un fotón es %n.</numerusform>
            <numerusform>el máximo para un fotón es %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabOptions</name>
    <message>
        <source>Lab Folder</source>
        <extracomment>The caption of the boxes about the lab folder&apos;s first options.</extracomment>
        <translation>Carpeta del laboratorio</translation>
    </message>
    <message>
        <source>The preset %1 is not an options file of version %2.</source>
        <extracomment>%1 is the preset&apos;s file, %2 the only version this program reads, e.g. 0.50.</extracomment>
        <translation>El ajuste predefinido %1 no es un archivo de opciones de la versión %2.</translation>
    </message>
    <message>
        <source>The preset %1 cannot be read: %2.</source>
        <extracomment>%1 is the preset&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>El ajuste predefinido %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The exercise runs on the built-in settings and writes no sunopts.ini, so that the next start takes the preset once the lab administrator has mended it.</source>
        <translation>El ejercicio funciona con los ajustes incorporados y no escribe ningún sunopts.ini, para que el próximo inicio tome el ajuste predefinido cuando la administración del laboratorio lo haya reparado.</translation>
    </message>
    <message>
        <source>Cannot save sunopts.ini in the lab folder %1: %2.</source>
        <extracomment>%1 is the lab folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede guardar sunopts.ini en la carpeta del laboratorio %1: %2.</translation>
    </message>
    <message>
        <source>The exercise runs on the preset&apos;s settings; the options dialog cannot save them here.</source>
        <translation>El ejercicio funciona con los ajustes predefinidos; el diálogo de opciones no puede guardarlos aquí.</translation>
    </message>
    <message>
        <source>The exercise runs on the built-in settings; the options dialog cannot save them here.</source>
        <translation>El ejercicio funciona con los ajustes incorporados; el diálogo de opciones no puede guardarlos aquí.</translation>
    </message>
    <message>
        <source>It is passed over.</source>
        <extracomment>Said of a preset that cannot be used when a later one can.</extracomment>
        <translation>Se omite.</translation>
    </message>
</context>
<context>
    <name>LineEmissionWindow</name>
    <message>
        <source>Emission</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Continuum</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Experiment</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parámetros</translation>
    </message>
    <message>
        <source># of &amp;Photons (for &quot;Run&quot;)...</source>
        <translation>N.º de &amp;fotones por serie...</translation>
    </message>
    <message>
        <source>Run Photons:</source>
        <translation>Fotones/serie:</translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation>Enviados:</translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation>Detectados:</translation>
    </message>
    <message>
        <source>Not Detected:</source>
        <translation>No detectados:</translation>
    </message>
    <message>
        <source>** Line Photons **</source>
        <translation>** Fotones de línea **</translation>
    </message>
    <message>
        <source>* Continuum Photons *</source>
        <translation>* Fotones del continuo *</translation>
    </message>
    <message>
        <source>Continuum</source>
        <comment>photon type</comment>
        <extracomment>The photon type in the results</extracomment>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Line</source>
        <comment>photon type</comment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Photon Type</source>
        <translation>Tipo de fotón</translation>
    </message>
    <message>
        <source>Run Photons</source>
        <translation>Fotones/serie</translation>
    </message>
    <message>
        <source>Photons Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectados</translation>
    </message>
    <message>
        <source>Not Detected</source>
        <translation>No detectados</translation>
    </message>
    <message>
        <source>hydrogen (H)</source>
        <translation>hidrógeno (H)</translation>
    </message>
    <message>
        <source>oxygen (O)</source>
        <translation>oxígeno (O)</translation>
    </message>
    <message>
        <source>magnesium (Mg)</source>
        <translation>magnesio (Mg)</translation>
    </message>
    <message>
        <source>sodium (Na)</source>
        <translation>sodio (Na)</translation>
    </message>
    <message>
        <source>calcium (Ca)</source>
        <translation>calcio (Ca)</translation>
    </message>
    <message>
        <source>Line photons from a lamp cross a tube of gas to a detector.</source>
        <translation>Los fotones de línea de una lámpara atraviesan un tubo de gas hasta un detector.</translation>
    </message>
    <message>
        <source>Continuum photons from a lamp cross a tube of gas to a detector.</source>
        <translation>Los fotones del continuo de una lámpara atraviesan un tubo de gas hasta un detector.</translation>
    </message>
    <message>
        <source>Photons of %1 eV (%2 nm) cross a tube of %3 gas to a detector.</source>
        <translation>Los fotones de %1 eV (%2 nm) atraviesan un tubo de gas de %3 hasta un detector.</translation>
    </message>
    <message>
        <source>No photon has been sent yet.</source>
        <translation>Aún no se ha enviado ningún fotón.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photon(s) reached the detector;</source>
        <translation>
            <numerusform>%1 de %n fotón llegó al detector;</numerusform>
            <numerusform>%1 de %n fotones llegaron al detector;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 did not, absorbed and re-emitted by the gas.</source>
        <translation>%1 no, absorbidos y reemitidos por el gas.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>TAVI Exercise - Helioflux</source>
        <translation>Práctica TAVI - Helioflux</translation>
    </message>
    <message>
        <source>Cannot Read File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>Current File sunopts.ini is Obsolete.  
Delete File and Continue?</source>
        <extracomment>sunopts.ini is the options file&apos;s name and stays as it is.</extracomment>
        <translation>El archivo actual sunopts.ini está obsoleto.  
¿Borrar el archivo y continuar?</translation>
    </message>
    <message>
        <source>Version Error</source>
        <translation>Error de versión</translation>
    </message>
    <message>
        <source>Cannot Delete File %1</source>
        <extracomment>%1 is the options file&apos;s name, sunopts.ini.</extracomment>
        <translation>No se puede borrar el archivo %1</translation>
    </message>
    <message>
        <source>&amp;Log In...</source>
        <extracomment>The menu bar&apos;s command that opens the students&apos; login.</extracomment>
        <translation>&amp;Iniciar sesión...</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <extracomment>The menu bar&apos;s menu of the simulations.</extracomment>
        <translation>&amp;Simulación</translation>
    </message>
    <message>
        <source>Close &amp;All Simulations</source>
        <extracomment>The Simulation menu&apos;s item that closes every open simulation window.</extracomment>
        <translation>Cerrar &amp;todas las simulaciones</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The menu bar&apos;s command that ends the exercise.</extracomment>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>On &amp;Help</source>
        <extracomment>The Help menu&apos;s item: how to use the help.</extracomment>
        <translation>&amp;Uso de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <extracomment>The Help menu&apos;s item: the first steps of the exercise.</extracomment>
        <translation>&amp;Primeros pasos</translation>
    </message>
    <message>
        <source>&amp;User Help</source>
        <extracomment>The Help menu&apos;s item: the help the supervisor wrote for this exercise.</extracomment>
        <translation>Ayuda a&amp;dicional</translation>
    </message>
    <message>
        <source>&amp;About This Exercise...</source>
        <translation>&amp;Acerca de esta práctica...</translation>
    </message>
    <message>
        <source>Close All Open Simulations
and Clear All Checkmarks?</source>
        <translation>¿Cerrar todas las simulaciones abiertas
y quitar todas las marcas?</translation>
    </message>
    <message>
        <source>** End All Simulations? **</source>
        <translation>** ¿Terminar todas las simulaciones? **</translation>
    </message>
    <message>
        <source>** Exercise Finished? **</source>
        <translation>** ¿Has terminado la práctica? **</translation>
    </message>
    <message>
        <source>Do You Really Want to Quit this Exercise?</source>
        <translation>¿De verdad quieres salir de esta práctica?</translation>
    </message>
    <message>
        <source>On Help</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Uso de la ayuda</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>User Help</source>
        <extracomment>The caption of the box that says that a help file cannot be read.</extracomment>
        <translation>Ayuda adicional</translation>
    </message>
    <message>
        <source>Help - On Help</source>
        <translation>Ayuda - Uso de la ayuda</translation>
    </message>
    <message>
        <source>No Help Available</source>
        <translation>No hay ayuda disponible</translation>
    </message>
    <message>
        <source>Help - Getting Started</source>
        <translation>Ayuda - Primeros pasos</translation>
    </message>
    <message>
        <source>Help - User Help</source>
        <translation>Ayuda - Ayuda adicional</translation>
    </message>
    <message>
        <source>No User Help Available for this Exercise</source>
        <translation>No hay ayuda adicional para esta práctica</translation>
    </message>
    <message>
        <source>Cannot Access File 
%1
IOResult = %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 the number of the I/O error (IOResult).</extracomment>
        <translation>No se puede acceder al archivo 
%1
Código de error de E/S = %2</translation>
    </message>
    <message>
        <source>BMP File Error</source>
        <translation>Error en el archivo BMP</translation>
    </message>
    <message>
        <source>Title picture</source>
        <translation>Imagen de título</translation>
    </message>
    <message>
        <source>Laboratory picture</source>
        <translation>Imagen del laboratorio</translation>
    </message>
    <message>
        <source>Helioflux title picture: the Sun, with the zigzag path of a photon from its centre out to its surface, and the words TAVI Helioflux, Solar Energy Flow, a laboratory exercise in astronomy.</source>
        <translation>Imagen de título de Helioflux: el Sol, con el camino en zigzag de un fotón desde su centro hasta su superficie, y las palabras TAVI Helioflux, flujo de energía solar, un ejercicio de laboratorio de astronomía.</translation>
    </message>
    <message>
        <source>Helioflux laboratory picture: a lamp shines through a tube of glowing gas towards a detector with a counter; photons leave the tube in every direction. On the wall hang a picture of the Sun, a spectrum and a window.</source>
        <translation>Imagen del laboratorio de Helioflux: una lámpara ilumina un tubo de gas luminoso hacia un detector con un contador; los fotones salen del tubo en todas direcciones. En la pared cuelgan una imagen del Sol, un espectro y una ventana.</translation>
    </message>
</context>
<context>
    <name>ParameterEntry</name>
    <message>
        <source>Set # of Photons</source>
        <translation>N.º de fotones</translation>
    </message>
    <message>
        <source>Enter Number of Photons for Pulse (%1 ... %2)</source>
        <translation>Escribe el número de fotones del pulso (%1 ... %2)</translation>
    </message>
    <message>
        <source># of Photons (=%1) is Invalid or Out of Range!</source>
        <translation>¡El n.º de fotones (=%1) no es válido o está fuera de rango!</translation>
    </message>
    <message>
        <source>Enter Number of Photons for &quot;Run&quot; (%1..%2)</source>
        <translation>Escribe el número de fotones por serie (%1..%2)</translation>
    </message>
    <message>
        <source># Entered (=%1) is Invalid or Out of Range!</source>
        <translation>¡El número escrito (=%1) no es válido o está fuera de rango!</translation>
    </message>
    <message>
        <source>Set # of Layers</source>
        <translation>N.º de capas</translation>
    </message>
    <message>
        <source>Enter Number of Layers for Simulation (%1 ... %2)</source>
        <translation>Escribe el número de capas de la simulación (%1 ... %2)</translation>
    </message>
    <message>
        <source># of Layers (=%1) is Invalid or Out of Range!</source>
        <translation>¡El n.º de capas (=%1) no es válido o está fuera de rango!</translation>
    </message>
    <message>
        <source>Input Error!</source>
        <translation>¡Dato no válido!</translation>
    </message>
</context>
<context>
    <name>PresetWriter</name>
    <message>
        <source>%1 holds the character &apos;%2&apos;, which sunopts.ini cannot store: use only Latin-1 (Western European) letters and signs</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;; %2 is the character.</extracomment>
        <translation>%1 contiene el carácter «%2», que sunopts.ini no puede guardar: usa solo letras y signos Latin-1 (de Europa occidental)</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;.</extracomment>
        <translation>%1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>%1 must be a plain file name, without a folder: &apos;%2&apos;</source>
        <extracomment>%1 names the value, an option such as --reminder; %2 is the value as given.</extracomment>
        <translation>%1 debe ser solo un nombre de archivo, sin carpeta: «%2»</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters, not %3: &apos;%4&apos;</source>
        <extracomment>%1 names the value: an option such as --table, or &quot;the password&quot;; %2 is the most characters it may hold, %3 how many it holds, %4 the value as given.</extracomment>
        <translation>%1 admite como máximo %2 caracteres, no %3: «%4»</translation>
    </message>
    <message>
        <source>%1 takes KEY=NAME with KEY one of %2, not &apos;%3&apos;</source>
        <extracomment>%1 is the option, --picture or --help-file; KEY=NAME as in the help; %2 lists the keys, which stay as they are; %3 is the value as given.</extracomment>
        <translation>%1 espera CLAVE=NOMBRE, donde CLAVE es una de %2, no «%3»</translation>
    </message>
    <message>
        <source>--picture-folder of 80 characters leaves no room for the closing separator: end it with / or make it shorter</source>
        <translation>--picture-folder con 80 caracteres no deja sitio para el separador final: termínalo con / o acórtalo</translation>
    </message>
    <message>
        <source>--password-file: the password is empty</source>
        <translation>--password-file: la contraseña está vacía</translation>
    </message>
    <message>
        <source>the password</source>
        <extracomment>Names the password in the messages about values, e.g. &quot;the password holds a control character&quot;.</extracomment>
        <translation>la contraseña</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>%1 says which value cannot be stored and why.</extracomment>
        <translation>%1; no se ha escrito nada</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>warning: %1 keeps the built-in supervisor password; give another with --password-file</source>
        <extracomment>%1 is the options file.</extracomment>
        <translation>aviso: %1 conserva la contraseña de supervisor incorporada; indica otra con --password-file</translation>
    </message>
    <message>
        <source>%1 holds no password line</source>
        <extracomment>%1 names where the password is read from: --password-file and the file.</extracomment>
        <translation>%1 no contiene ninguna línea de contraseña</translation>
    </message>
    <message>
        <source>%1: the first line is longer than %2 bytes, which no password is</source>
        <extracomment>%1 names where the password is read from: --password-file and the file; %2 is the most bytes read.</extracomment>
        <translation>%1: la primera línea tiene más de %2 bytes, lo que ninguna contraseña tiene</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 names where the password is read from: --password-file and the file; %2 is the system&apos;s reason.</extracomment>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>the password holds more than %1 characters</source>
        <extracomment>%1 is the most characters a password may have.</extracomment>
        <translation>la contraseña tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the password holds a character that sunopts.ini cannot store: use only Latin-1 (Western European) letters and signs, without control characters</source>
        <translation>la contraseña contiene un carácter que sunopts.ini no puede guardar: usa solo letras y signos Latin-1 (Europa occidental), sin caracteres de control</translation>
    </message>
    <message>
        <source>%1 is not an options file of version %2; nothing was written. Give --start-over to replace it with one made from the defaults</source>
        <extracomment>%1 is the options file, %2 the only version this program reads, e.g. 0.50; --start-over stays as it is.</extracomment>
        <translation>%1 no es un archivo de opciones de la versión %2; no se ha escrito nada. Indica --start-over para sustituirlo por uno hecho con los valores predeterminados</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing was written. Give --start-over to replace it with one made from the defaults</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason; --start-over stays as it is.</extracomment>
        <translation>no se puede leer %1: %2; no se ha escrito nada. Indica --start-over para sustituirlo por uno hecho con los valores predeterminados</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the previous file could not be kept</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2; no se pudo conservar el archivo anterior</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the options file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>warning: other accounts cannot read %1, since the folder %2 is closed to them; the students&apos; starts will not find it</source>
        <extracomment>%1 is the options file, %2 a folder on the way to it.</extracomment>
        <translation>aviso: las demás cuentas no pueden leer %1, porque la carpeta %2 les está cerrada; los inicios de los estudiantes no lo encontrarán</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Select &quot;OK&quot; to Quit Exercise, &quot;Cancel&quot; to Continue.</source>
        <extracomment>The last line of the quit reminder; OK and Cancel are the box&apos;s buttons, named as they read.</extracomment>
        <translation>Elige «Aceptar» para salir de la práctica o «Cancelar» para continuar.</translation>
    </message>
</context>
<context>
    <name>RunAnnouncer</name>
    <message>
        <source>Running.</source>
        <translation>En marcha.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenida.</translation>
    </message>
    <message>
        <source>Set: %1.</source>
        <translation>Ajustado: %1.</translation>
    </message>
    <message>
        <source>Results copied.</source>
        <translation>Resultados copiados.</translation>
    </message>
    <message>
        <source>Results saved as %1.</source>
        <translation>Resultados guardados como %1.</translation>
    </message>
</context>
<context>
    <name>SimWindow</name>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Run Simulation</source>
        <translation>Iniciar simulación</translation>
    </message>
    <message>
        <source>Stop Simulation</source>
        <translation>Parar simulación</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Help for Simulation</source>
        <translation>Ayuda de la simulación</translation>
    </message>
    <message>
        <source>No Help Available for this Simulation</source>
        <translation>No hay ayuda disponible para esta simulación</translation>
    </message>
    <message>
        <source>No Help!</source>
        <translation>¡Sin ayuda!</translation>
    </message>
    <message>
        <source>Finished With %1 Simulation?</source>
        <extracomment>%1 is the simulation&apos;s short name, as in &quot;Finished With Flow Simulation?&quot;</extracomment>
        <translation>¿Has terminado con la simulación %1?</translation>
    </message>
    <message>
        <source>** Quit Simulation? **</source>
        <translation>** ¿Salir de la simulación? **</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved to %1:
%2</source>
        <translation>No se han podido guardar los resultados en %1:
%2</translation>
    </message>
    <message>
        <source>Results Not Saved</source>
        <translation>Resultados no guardados</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Recuentos</translation>
    </message>
    <message>
        <source>Simulation picture</source>
        <translation>Imagen de la simulación</translation>
    </message>
</context>
<context>
    <name>Simulations</name>
    <message>
        <source>&amp;Interaction</source>
        <translation>&amp;Interacción</translation>
    </message>
    <message>
        <source>Photon/Atom Interaction Simulation</source>
        <translation>Simulación de la interacción fotón/átomo</translation>
    </message>
    <message>
        <source>&amp;Flow</source>
        <extracomment>The Simulation menu&apos;s submenu of the simulations of the energy&apos;s flow out of the Sun.</extracomment>
        <translation>&amp;Flujo</translation>
    </message>
    <message>
        <source>1 &amp;Photon</source>
        <extracomment>The Flow submenu&apos;s item: one photon&apos;s way out of the Sun.</extracomment>
        <translation>1 &amp;fotón</translation>
    </message>
    <message>
        <source>Solar Energy Flow Simulation</source>
        <translation>Simulación del flujo de energía solar</translation>
    </message>
    <message>
        <source>&amp;Diffusion</source>
        <translation>&amp;Difusión</translation>
    </message>
    <message>
        <source>Solar Photon Diffusion Simulation</source>
        <translation>Simulación de la difusión de fotones solares</translation>
    </message>
    <message>
        <source>&amp;Emission</source>
        <extracomment>The Simulation menu&apos;s item of the line emission simulation.</extracomment>
        <translation>&amp;Emisión</translation>
    </message>
    <message>
        <source>Line Photon Simulation</source>
        <translation>Simulación de fotones de línea</translation>
    </message>
    <message>
        <source>&amp;Continuum</source>
        <extracomment>The Simulation menu&apos;s item of the continuum emission simulation.</extracomment>
        <translation>&amp;Continuo</translation>
    </message>
    <message>
        <source>Continuum Photon Simulation</source>
        <translation>Simulación de fotones del continuo</translation>
    </message>
    <message>
        <source>E&amp;Xperiment</source>
        <translation>E&amp;xperimento</translation>
    </message>
    <message>
        <source>Experiment Simulation</source>
        <translation>Simulación del experimento</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>A laboratory exercise on how the Sun&apos;s energy gets out.
Without options it works in the current folder: it reads and writes sunopts.ini there, and reads
the title pictures, help texts and reminder from there or else from the installed data folder.</source>
        <translation>Una práctica de laboratorio sobre cómo sale la energía del Sol.
Sin opciones trabaja en la carpeta actual: allí lee y escribe sunopts.ini, y de allí, o si no de
la carpeta de datos instalada, lee las imágenes de portada, los textos de ayuda y el recordatorio.</translation>
    </message>
    <message>
        <source>Work in DIR, creating it if need be. Without this option, the environment variable %1 names the folder.</source>
        <extracomment>%1 is the name of an environment variable.</extracomment>
        <translation>Trabaja en CARPETA y la crea si hace falta. Sin esta opción, la carpeta la indica la variable de entorno %1.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>The value of an option in the help, a folder: translate it as in the descriptions.</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Work in the per-user lab folder, $XDG_DATA_HOME/helioflux (~/.local/share/helioflux), creating it if need be; the desktop menu starts the program so.</source>
        <translation>Trabaja en la carpeta de laboratorio propia del usuario, $XDG_DATA_HOME/helioflux (~/.local/share/helioflux), y la crea si hace falta; así arranca el programa el menú del escritorio.</translation>
    </message>
    <message>
        <source>Save the main window&apos;s first picture, the title screen, as a PNG file FILE and end.</source>
        <translation>Guarda la primera imagen de la ventana principal, la portada, en el archivo PNG ARCHIVO y termina.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of an option in the help, a file: translate it as in the descriptions.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Speak the language CODE (en, de, es, fr) instead of the desktop&apos;s language.</source>
        <translation>Usa el idioma CÓDIGO (en, de, es, fr) en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of an option in the help, a language code such as &quot;de&quot;.</extracomment>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>Write the options file DIR/sunopts.ini with the values of the options below, starting from the file already there or from the defaults, and end; DIR is created if need be. The preset that new lab folders start from is /etc/xdg/helioflux/sunopts.ini.</source>
        <translation>Escribe el archivo de opciones CARPETA/sunopts.ini con los valores de las opciones siguientes, partiendo del archivo que ya haya allí o de los valores predeterminados, y termina; CARPETA se crea si hace falta. Los valores predefinidos de los que parten las carpetas de laboratorio nuevas están en /etc/xdg/helioflux/sunopts.ini.</translation>
    </message>
    <message>
        <source>With --write-preset: the default lab table number, up to 4 characters.</source>
        <translation>Con --write-preset: el número de mesa de laboratorio predeterminado, de hasta 4 caracteres.</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of an option in the help, a number: translate it as in the descriptions.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>With --write-preset: read the supervisor password, up to 16 characters, from the first line of FILE, or of standard input for -. It is never given on the command line, where others could read it.</source>
        <translation>Con --write-preset: lee la contraseña de supervisor, de hasta 16 caracteres, de la primera línea de ARCHIVO, o de la entrada estándar si ARCHIVO es -. Nunca se da en la línea de órdenes, donde otros podrían leerla.</translation>
    </message>
    <message>
        <source>With --write-preset: the folder of the pictures and the reminder, up to 80 characters.</source>
        <translation>Con --write-preset: la carpeta de las imágenes y del recordatorio, de hasta 80 caracteres.</translation>
    </message>
    <message>
        <source>With --write-preset: a picture&apos;s file name, up to 12 characters; KEY is one of %1.</source>
        <extracomment>%1 lists the keys, e.g. &quot;logo, logo16, title, title16&quot;; they stay as they are.</extracomment>
        <translation>Con --write-preset: el nombre de archivo de una imagen, de hasta 12 caracteres; CLAVE es una de %1.</translation>
    </message>
    <message>
        <source>KEY=NAME</source>
        <extracomment>The value of an option in the help, a key and a file name: translate it as in the descriptions.</extracomment>
        <translation>CLAVE=NOMBRE</translation>
    </message>
    <message>
        <source>With --write-preset: a help text&apos;s file name, up to 12 characters; KEY is one of %1.</source>
        <extracomment>%1 lists the keys, e.g. &quot;on-help, start, user, interaction&quot;; they stay as they are.</extracomment>
        <translation>Con --write-preset: el nombre de archivo de un texto de ayuda, de hasta 12 caracteres; CLAVE es una de %1.</translation>
    </message>
    <message>
        <source>With --write-preset: the reminder&apos;s file name, up to 12 characters.</source>
        <translation>Con --write-preset: el nombre de archivo del recordatorio, de hasta 12 caracteres.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The value of an option in the help, a file name: translate it as in the descriptions.</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>%1
Try --help for the options.</source>
        <extracomment>%1 is the command line&apos;s error, as Qt words it.</extracomment>
        <translation>%1
Prueba --help para ver las opciones.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
Try --help for the options.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Argumento inesperado «%1».
Prueba --help para ver las opciones.</translation>
    </message>
    <message>
        <source>The folder named by --write-preset is empty.</source>
        <translation>El nombre de carpeta dado a --write-preset está vacío.</translation>
    </message>
    <message>
        <source>--%1 is a value for --write-preset.
Try --help for the options.</source>
        <extracomment>%1 is an option&apos;s name, e.g. table; it stays as it is.</extracomment>
        <translation>--%1 solo sirve como valor de --write-preset.
Prueba --help para ver las opciones.</translation>
    </message>
    <message>
        <source>There is no per-user lab folder, $XDG_DATA_HOME/helioflux or ~/.local/share/helioflux: HOME is not set and XDG_DATA_HOME names no absolute folder.</source>
        <translation>No hay carpeta de laboratorio propia del usuario, $XDG_DATA_HOME/helioflux o ~/.local/share/helioflux: HOME no está definida y XDG_DATA_HOME no indica ninguna carpeta absoluta.</translation>
    </message>
    <message>
        <source>The lab folder named by --lab-folder is empty.</source>
        <translation>El nombre de carpeta de laboratorio dado a --lab-folder está vacío.</translation>
    </message>
    <message>
        <source>Cannot work in the lab folder %1: %2</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede trabajar en la carpeta de laboratorio %1: %2</translation>
    </message>
    <message>
        <source>Cannot work in the lab folder %1: it is the installed data folder %2 or lies inside it, and the install&apos;s files must stay as installed. Name another folder with --lab-folder, HELIOFLUX_LAB_FOLDER or XDG_DATA_HOME.</source>
        <extracomment>%1 is the lab folder asked for, %2 the installed data folder.</extracomment>
        <translation>No se puede trabajar en la carpeta de laboratorio %1: es la carpeta de datos instalada %2 o está dentro de ella, y los archivos instalados deben quedar tal como se instalaron. Indica otra carpeta con --lab-folder, HELIOFLUX_LAB_FOLDER o XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>With --write-preset: start from the defaults, not from the file already there; without it, a file that cannot be read or is of another version is refused.</source>
        <translation>Con --write-preset: partir de los valores predeterminados, no del archivo existente; sin esta opción, se rechaza un archivo que no se puede leer o que es de otra versión.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>it is not a regular file but a FIFO, a device or a socket</source>
        <translation>no es un archivo normal, sino un FIFO, un dispositivo o un socket</translation>
    </message>
</context>
<context>
    <name>config::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a version number, e.g. 0.50.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About This Exercise</source>
        <translation>Acerca de esta práctica</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes the About box.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Helioflux Exercise</source>
        <translation>Práctica Helioflux</translation>
    </message>
    <message>
        <source>Helioflux is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Helioflux es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Helioflux icon</source>
        <translation>Icono de Helioflux</translation>
    </message>
</context>
<context>
    <name>config::LoginDialog</name>
    <message>
        <source>Student Accounting</source>
        <translation>Registro de estudiantes</translation>
    </message>
    <message>
        <source>Enter Student Name(s)  (firstname...lastname)</source>
        <translation>Escribe el nombre de cada estudiante  (nombre...apellidos)</translation>
    </message>
    <message>
        <source>Student # %1:</source>
        <extracomment>The label of a name field; %1 is the student&apos;s number, 1 to 4.</extracomment>
        <translation>Estudiante n.º %1:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that takes the login.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Laboratory Table Number:</source>
        <translation>N.º de mesa de laboratorio:</translation>
    </message>
    <message>
        <source>You Didn&apos;t Enter Anything!</source>
        <translation>¡No has escrito nada!</translation>
    </message>
    <message>
        <source>No Input</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Have You Finished Logging In?</source>
        <translation>¿Has terminado de iniciar sesión?</translation>
    </message>
    <message>
        <source>Login Complete</source>
        <translation>Inicio de sesión completo</translation>
    </message>
</context>
<context>
    <name>config::OptionsDialog</name>
    <message>
        <source>256-Color Logo</source>
        <translation>Logotipo 256 colores</translation>
    </message>
    <message>
        <source>16-Color Logo</source>
        <translation>Logotipo 16 colores</translation>
    </message>
    <message>
        <source>256-Color Title</source>
        <translation>Portada 256 colores</translation>
    </message>
    <message>
        <source>16-Color Title</source>
        <translation>Portada 16 colores</translation>
    </message>
    <message>
        <source>Start Help File</source>
        <translation>Archivo de ayuda inicial</translation>
    </message>
    <message>
        <source>User Help File</source>
        <translation>Archivo de ayuda adicional</translation>
    </message>
    <message>
        <source>Reminder File</source>
        <translation>Archivo de recordatorio</translation>
    </message>
    <message>
        <source>Startup Parameters/Options</source>
        <translation>Parámetros/opciones de inicio</translation>
    </message>
    <message>
        <source>Directory Path</source>
        <translation>Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Lab Table #</source>
        <extracomment>The label of the default laboratory table number.</extracomment>
        <translation>N.º de mesa</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>The label of the field for a new supervisor password.</extracomment>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>(16 Chrs Max, Case Sensitive)</source>
        <extracomment>Below the password field: at most 16 characters, capitals and small letters differ.</extracomment>
        <translation>(máx. 16 caracteres, distingue mayúsculas)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The button that takes the options.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The button that leaves the options as they were.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 Holds a Character That SUNOPTS.INI Cannot Store.
Use Only Letters, Digits and Signs of Western European Languages (Latin-1).</source>
        <extracomment>%1 is the label of the field that holds the character, e.g. &quot;Directory Path&quot;.</extracomment>
        <translation>%1 contiene un carácter que SUNOPTS.INI no puede guardar.
Usa solo letras, cifras y signos de las lenguas de Europa occidental (Latin-1).</translation>
    </message>
    <message>
        <source>Character Not Allowed</source>
        <translation>Carácter no permitido</translation>
    </message>
    <message>
        <source>A Directory Path of 80 Characters Leaves No Room for the Closing \.
End It with \ or / or : or Make It Shorter.</source>
        <translation>Una ruta de 80 caracteres no deja sitio para la \ final.
Termínala con \, / o :, o acórtala.</translation>
    </message>
    <message>
        <source>Directory Path Too Long</source>
        <translation>Ruta de la carpeta demasiado larga</translation>
    </message>
    <message>
        <source>The New Password Is Now in Effect.</source>
        <translation>La nueva contraseña ya está en vigor.</translation>
    </message>
    <message>
        <source>Password Confirmed</source>
        <translation>Contraseña confirmada</translation>
    </message>
    <message>
        <source>Save new values as defaults in SUNOPTS.INI?</source>
        <translation>¿Guardar los nuevos valores como predeterminados en SUNOPTS.INI?</translation>
    </message>
    <message>
        <source>Options OK</source>
        <extracomment>The caption: the options were taken.</extracomment>
        <translation>Opciones aceptadas</translation>
    </message>
    <message>
        <source>Interaction Sim Help</source>
        <translation>Ayuda sim. Interacción</translation>
    </message>
    <message>
        <source>Flow Sim Help</source>
        <translation>Ayuda sim. Flujo</translation>
    </message>
    <message>
        <source>Diffusion Sim Help</source>
        <translation>Ayuda sim. Difusión</translation>
    </message>
    <message>
        <source>Emission Sim Help</source>
        <translation>Ayuda sim. Emisión</translation>
    </message>
    <message>
        <source>Continuum Sim Help</source>
        <translation>Ayuda sim. Continuo</translation>
    </message>
    <message>
        <source>Expmnt. Sim Help</source>
        <extracomment>The label of the Experiment simulation&apos;s help file; &quot;Expmnt.&quot; is short for &quot;Experiment&quot;.</extracomment>
        <translation>Ayuda sim. Experimento</translation>
    </message>
    <message>
        <source>%1 Must Be a Plain File Name, Without a Folder (No / or \ or :).</source>
        <extracomment>%1 is the label of a file-name field, e.g. &quot;Reminder File&quot;.</extracomment>
        <translation>%1 debe ser un nombre de archivo simple, sin carpeta (ni / ni \ ni :).</translation>
    </message>
    <message>
        <source>%1 Holds a Control Character.
Use Only Letters, Digits and Signs.</source>
        <extracomment>%1 is the label of the field that holds the character, e.g. &quot;Directory Path&quot;.</extracomment>
        <translation>%1 contiene un carácter de control.
Usa solo letras, cifras y signos.</translation>
    </message>
</context>
<context>
    <name>config::PasswordConfirmDialog</name>
    <message>
        <source>Confirm Password Change</source>
        <translation>Confirmar el cambio de contraseña</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>Password Change Not Confirmed!
ReEnter new PW on Options Dialog</source>
        <extracomment>&quot;PW&quot; is short for password; the second line asks to type the new password again in the options dialog.</extracomment>
        <translation>¡Cambio de contraseña no confirmado!
Vuelve a escribir la nueva contraseña en el cuadro de opciones</translation>
    </message>
    <message>
        <source>Password Not Changed!</source>
        <translation>¡La contraseña no ha cambiado!</translation>
    </message>
</context>
<context>
    <name>config::PasswordDialog</name>
    <message>
        <source>Password Required!</source>
        <translation>¡Se necesita la contraseña!</translation>
    </message>
    <message>
        <source>Enter Password:</source>
        <translation>Escribe la contraseña:</translation>
    </message>
    <message>
        <source>Too Many Invalid Passwords!</source>
        <translation>¡Demasiadas contraseñas no válidas!</translation>
    </message>
    <message>
        <source>Options Access Denied!</source>
        <translation>¡Acceso a las opciones denegado!</translation>
    </message>
</context>
<context>
    <name>config::PasswordEntryDialog</name>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The button that takes the password.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The button that gives up the password entry.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>sims::PhotonEnergyDialog</name>
    <message>
        <source>Set Photon Energy</source>
        <translation>Energía del fotón</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Electron Volts</source>
        <translation>Electronvoltios</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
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
