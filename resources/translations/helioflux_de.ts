<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DiffusionAnimation</name>
    <message>
        <source>Cannot Allocate Photon Arrays.<byte value="xd"/>
Reduce the Number of Photons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>** Out of Heap Space! **</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiffusionResults</name>
    <message>
        <source>Escaping Photons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticks per Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escaped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiffusionWindow</name>
    <message>
        <source># of Layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Photons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Escaped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Escaped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escaping Photons</source>
        <extracomment>The heading of the graph of photons escaping per interval of time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time -&gt;</source>
        <extracomment>Under the graph&apos;s time axis</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T(n )</source>
        <extracomment>The time n squared for n layers; the 2 is drawn raised into the gap</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffusion</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of &amp;Layers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Pulse &amp;Photons...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Photons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Escaped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Escaped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExperimentWindow</name>
    <message>
        <source>Change Photon &amp;Energy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Gas Atoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Photons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (eV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas Atoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Photons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (EV):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavelength(NM):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas Atoms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Detected:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlowWindow</name>
    <message>
        <source>Flow</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of &amp;Layers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <extracomment>Whether trails are shown, in the panel and the results</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Trails:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent Out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Trails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractionWindow</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Photon Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continuum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photon Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scattered:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max    &quot;    :</source>
        <extracomment>The most interactions of one photon; the ditto mark repeats &quot;Interactions&quot; above</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photon Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photons Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scattered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Interactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineEmissionWindow</name>
    <message>
        <source>Emission</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuum</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment</source>
        <extracomment>The simulation&apos;s short name, in &quot;Finished With %1 Simulation?&quot; and in file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of &amp;Photons (for &quot;Run&quot;)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Photons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photons Sent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Detected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>** Line Photons **</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Continuum Photons *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuum</source>
        <comment>photon type</comment>
        <extracomment>The photon type in the results</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <comment>photon type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photon Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Photons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photons Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Detected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterEntry</name>
    <message>
        <source>Set # of Photons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Number of Photons for Pulse (%1 ... %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Photons (=%1) is Invalid or Out of Range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Number of Photons for &quot;Run&quot; (%1..%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Entered (=%1) is Invalid or Out of Range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set # of Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Number of Layers for Simulation (%1 ... %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Layers (=%1) is Invalid or Out of Range!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimWindow</name>
    <message>
        <source>Input Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Help Available for this Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Help!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished With %1 Simulation?</source>
        <extracomment>%1 is the simulation&apos;s short name, as in &quot;Finished With Flow Simulation?&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>** Quit Simulation? **</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sims::PhotonEnergyDialog</name>
    <message>
        <source>Set Photon Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electron Volts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
