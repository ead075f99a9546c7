<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Starten van de update mislukt</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>Starten mislukt:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>Op dit systeem is geen installatieopdracht ingesteld, dus de update kan niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>De installatieopdracht kan niet worden uitgevoerd:
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>De gedownloade update ontbreekt:
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Fout bij het instellen van registerwaarden</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>bijwerken van de registratiedatabase mislukt voor sleutel &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Weergeven in bestandsbeheerder</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Map &apos;%1&apos; wordt gescand</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>PICTOGRAM</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wordt gedownload</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>De server verzendt geen gegevens meer.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>De download is omgeleid naar een andere server: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>De download is te vaak omgeleid.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>De download is onvolledig: %1 van %2 bytes ontvangen.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Controleren van de download mislukt</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>Probeer het later opnieuw. Als het probleem zich blijft voordoen, neem dan contact op met %1.</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Opslaan van de update mislukt</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>Kan de update niet naar %1 schrijven</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>%1-crashrapportage</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>Door op Verzenden te klikken, gaat u ermee akkoord dat de hierboven ingevoerde gegevens, inclusief de naam en versie van de toepassing en het besturingssysteem%1, naar ons worden verzonden en door ons worden opgeslagen om uw vraag te beantwoorden. De gegevens worden via een versleutelde verbinding verzonden en verwerkt volgens ons &lt;a href=&quot;%2&quot;&gt;privacybeleid&lt;/a&gt;. U kunt deze toestemming op elk moment voor de toekomst intrekken.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Wat vindt u goed, wat kunnen we beter doen?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Snelle feedback</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Onderwerp:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Uw vraag:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Hebt u onze &lt;a href=&quot;%1&quot;&gt;kennisbank&lt;/a&gt; al geraadpleegd?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Ondersteuningsvraag</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Welke functie wilt u toegevoegd of verbeterd zien?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Hoe belangrijk is dit voor u?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>Leuk om te hebben</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Zeer belangrijk</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Onmisbaar</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Functieverzoek</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Wat verwachtte u dat er zou gebeuren? Wat gebeurde er in plaats daarvan?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Met welke stappen is dit probleem te reproduceren?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Dit is een kritieke fout</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Foutrapport</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;Sorry, %1 is vastgelopen!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Beschrijf wat u deed vlak voordat het programma vastliep. (optioneel)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>U verzendt de volgende informatie:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>Gecomprimeerd Microsoft-minidumpbestand (grootte %1 kB)

Bevat:
  - threadinformatie
  - aanroepstack van elke thread
  - geladen bibliotheken
Bevat geen projectgegevens!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Uw &amp;e-mailadres:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Optioneel: zodat we u kunnen laten weten wanneer het is opgelost</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Verplicht: we antwoorden per e-mail</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Optioneel: zodat we vervolgvragen kunnen stellen</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Voer een geldig e-mailadres in:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Voer een geldig e-mailadres in of laat het veld leeg:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Feedback verzenden</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Feedback wordt verzonden...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Verzenden van bericht mislukt</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>De dienst heeft het bericht doorgestuurd naar een ander adres, waar het niet is verzonden: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>De dienst heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Bedankt! Uw bericht is verzonden.</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Bericht verzonden</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>Antwoorden gaan naar: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Schrijven van %1 mislukt: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Laden van %1 mislukt: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Lezen van %1 mislukt: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Bestandskiezer openen</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Kritieke uitzondering</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nieuw project</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Een nieuw project maken</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>Project &amp;openen...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Een bestaand project openen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>De toepassing afsluiten</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Over %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informatie over de toepassing weergeven</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentatie...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutorials...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Licentieovereenkomsten...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Licentieovereenkomsten</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Dankbetuigingen...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Dankbetuigingen</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Feedback sturen ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Feedback, functieverzoeken en foutrapporten sturen</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Controleren op updates ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>naamloos document</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Onverwerkte fout opgevangen:&lt;br/&gt;%1&lt;br/&gt;Meld dit aan %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Onverwerkte uitzondering opgevangen:&lt;br/&gt;%1&lt;br/&gt;Meld dit aan %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>Het document is niet gevonden.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Naam van de bit</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>waarde (hex)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Omk.</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>De waarde mag niet leeg zijn</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>De waarde moet een kommagetal zijn</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Alle bekende typen (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Converteren naar framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Projectinstellingen bijwerken naar aanbevolen waarden</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Eigen gegevensformaat maken...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Converteren naar framework</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>populair</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>algemeen</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Negeren in project</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Altijd negeren</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Niet meer weergeven</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Geen geldige hexadecimale waarde. Toegestane tekens zijn 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>De waarde moet uit %1 hextekens bestaan (nu: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>Minimale lengte: %1 hextekens (nu: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>Maximale lengte: %1 hextekens (nu: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>De waarde moet een geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Er is iets gebeurd:</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>Onderdeel</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Project opslaan</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Het project op schijf opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan a&amp;ls...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Het project onder een nieuwe naam opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Project sluiten</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Het document is gewijzigd.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Wilt u uw wijzigingen opslaan?</translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>voorinstellingenverzameling van type &apos;%1&apos; bestaat niet</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>De grootte moet een positief geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>De waarde moet een positief geheel getal zijn</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Negeren in bestand</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Altijd negeren</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>Er is op deze computer geen programma ingesteld om dit te openen:</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>Er is op deze computer geen programma ingesteld om deze te openen:</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat al in voorinstelling &apos;%2&apos;</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat niet in voorinstelling &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>meerdere waarden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>wijziging van &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Lezen van lijst &apos;%1&apos; uit XML mislukt!
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Ongeldig geheel getal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Ongeldig niet-negatief geheel getal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Ongeldig getal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Ongeldig geheel getal &apos;%1&apos; in lijst met gehele getallen</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Onbekend type voorinstelling &apos;%1&apos;</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>voorinstellingenverzameling van type &apos;%1&apos; bestaat niet</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>kan geen verwijzing schrijven zonder voorinstelling</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation>eigenschapsvoorinstelling &apos;%1&apos; niet gevonden in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>kan geen naamloze eigenschapsvoorinstelling toevoegen aan verzameling &apos;%1&apos;</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>eigenschapsvoorinstelling &apos;%1&apos; bestaat al in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>%1 %2 toevoegen</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>%1 %2 verwijderen</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>verwijzingseigenschap mag niet op NULL worden ingesteld</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>kan type &apos;%1&apos; niet toewijzen aan verwijzingseigenschap van type &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>kan het niet-eindige getal %1 niet schrijven (bij %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>kan geen verwijzing schrijven zonder voorinstelling (bij %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>eigenschappeneditor: typeconflict bij meervoudige selectie</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>kan geen ongedaan te maken wijziging vastleggen van een eigenschap die bij geen enkel project hoort</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>voorinstellingenverzameling van type &apos;%1&apos; bestaat al</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>kan eigenschap niet aan lijst toevoegen (verwachte itemtag &apos;%1&apos;): verkeerd type</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>element op index %1 in lijst (verwachte itemtag &apos;%2&apos;) heeft een verkeerd type</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>niet-gedefinieerde eigenschap &apos;%1&apos; opgevraagd</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>opgevraagde eigenschap &apos;%1&apos; heeft een verkeerd type</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>eigenschap &apos;%1&apos; bestaat al in structuur &apos;%2&apos;</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>object verwacht</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>lijst verwacht</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>waarde verwacht</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>ongeldig getal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>dubbele sleutel &apos;%1&apos;</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>ongeldige booleaanse waarde &apos;%1&apos;</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>negatieve ID &apos;%1&apos; in lijst met gehele getallen</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>onbekend type voorinstelling &apos;%1&apos;</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>voorinstellingenverzameling van type &apos;%1&apos; bestaat niet</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>kopveld &apos;%1&apos; is leeg</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>kopveld &apos;%1&apos; is geen getal</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>kopveld &apos;%1&apos; valt buiten het bereik</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>kopveld &apos;%1&apos; moet minstens 1 zijn</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>fout in projectbestand: %1 (bij %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>onbekende sleutel &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>bestand te groot</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Kan de updatefeed niet lezen. (Geen XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Kan de updatefeed niet lezen. (Geen RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Kan de updatefeed niet lezen. (Geen kanaal gevonden)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Geen nieuwe updates beschikbaar</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Er zijn geen nieuwe updates beschikbaar voor %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>Er is een nieuwere versie van %1 beschikbaar!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>%1 %2 is nu beschikbaar - u hebt %3. Wilt u de nieuwe versie nu downloaden?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>Er is een nieuwere versie van XXX beschikbaar!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>XXX 1.1.1 is nu beschikbaar - u hebt -. Wilt u de nieuwe versie nu downloaden?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Releaseopmerkingen:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installeren</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoomen:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoomen 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Passend zoomen</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Automatisch zoomen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>in</source>
        <translation>inzoomen</translation>
    </message>
    <message>
        <source>out</source>
        <translation>uitzoomen</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>passend</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>traploos</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pannen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatiebalk</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Slepen</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>weergave verschuiven</translation>
    </message>
</context>
</TS>
