<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Update konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>Start fehlgeschlagen:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>Auf diesem System ist kein Installationsbefehl eingerichtet, daher kann das Update nicht installiert werden.</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>Der Installationsbefehl kann nicht ausgeführt werden:
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>Das heruntergeladene Update fehlt:
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Fehler beim Setzen der Registrierungswerte</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>Aktualisierung der Registrierungsdatenbank für Schlüssel „%1“ fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Ordner „%1“ wird durchsucht</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>SYMBOL</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download läuft</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>Der Server sendet keine Daten mehr.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>Der Download wurde auf einen anderen Server umgeleitet: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>Der Download wurde zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Der Download ist unvollständig: %1 von %2 Bytes sind angekommen.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Download konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>Bitte versuchen Sie es später erneut. Wenn der Fehler weiterhin auftritt, wenden Sie sich bitte an %1.</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Update konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>Das Update konnte nicht nach %1 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>%1-Absturzmelder</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>Wenn Sie auf „Senden“ klicken, stimmen Sie zu, dass die oben eingegebenen Daten einschließlich Name und Version der Anwendung sowie Betriebssystem%1 an uns übermittelt und von uns gespeichert werden, um Ihre Anfrage zu beantworten. Die Übertragung erfolgt über eine verschlüsselte Verbindung, die Verarbeitung gemäß unserer &lt;a href=&quot;%2&quot;&gt;Datenschutzerklärung&lt;/a&gt;. Sie können diese Einwilligung jederzeit mit Wirkung für die Zukunft widerrufen.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Was gefällt Ihnen, was können wir besser machen?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Kurzes Feedback</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Ihre Frage:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Haben Sie schon in unserer &lt;a href=&quot;%1&quot;&gt;Wissensdatenbank&lt;/a&gt; nachgesehen?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Supportanfrage</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Welche Funktion möchten Sie neu oder verbessert sehen?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Wie wichtig ist Ihnen das?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>Wäre schön</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Sehr wichtig</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Unverzichtbar</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Funktionswunsch</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Was haben Sie erwartet? Was ist stattdessen passiert?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Mit welchen Schritten lässt sich das Problem nachvollziehen?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Dies ist ein kritischer Fehler</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;%1 ist leider abgestürzt!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Bitte beschreiben Sie, was Sie unmittelbar vor dem Absturz getan haben. (optional)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Sie senden die folgenden Informationen:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>Komprimierte Microsoft-Minidump-Datei (Größe %1 kB)

Enthält:
  - Thread-Informationen
  - Aufrufliste jedes Threads
  - geladene Bibliotheken
Enthält keine Projektdaten!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Ihre &amp;E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Optional: damit wir Ihnen Bescheid geben können, wenn der Fehler behoben ist</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Erforderlich: Wir antworten per E-Mail</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Optional: damit wir Rückfragen stellen können</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein oder lassen Sie das Feld leer:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Feedback wird gesendet</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Feedback wird gesendet...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Senden der Nachricht fehlgeschlagen</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>Der Dienst hat die Nachricht an eine andere Adresse weitergeleitet, an die sie nicht gesendet wurde: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>Der Dienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Vielen Dank! Ihre Nachricht wurde gesendet.</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Nachricht gesendet</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>Antworten gehen an: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>%1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Dateiauswahl öffnen</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Kritische Ausnahme</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Neues Projekt erstellen</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Vorhandenes Projekt öffnen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>Ü&amp;ber %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über die Anwendung anzeigen</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Dokumentation...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Anleitungen...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Lizenzvereinbarungen...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Lizenzvereinbarungen</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Danksagungen...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Feedback senden ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Feedback, Funktionswünsche und Fehlerberichte senden</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Nach Updates suchen ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>unbenanntes Dokument</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Unbehandelter Fehler abgefangen:&lt;br/&gt;%1&lt;br/&gt;Bitte melden Sie dies an %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Unbehandelte Ausnahme abgefangen:&lt;br/&gt;%1&lt;br/&gt;Bitte melden Sie dies an %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>Das Dokument wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Name des Bits</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>Wert (hex)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Umk.</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>Der Wert darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Der Wert muss eine Gleitkommazahl sein</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Alle bekannten Typen (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;In Framework konvertieren:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Projekteinstellungen auf empfohlene Werte aktualisieren</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Eigenes Datenformat erstellen...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>In Framework konvertieren</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>beliebt</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>generisch</translation>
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
        <translation>Im Projekt ignorieren</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Immer ignorieren</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Kein gültiger Hexadezimalwert. Zulässige Zeichen sind 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>Der Wert muss aus %1 Hex-Zeichen bestehen (aktuell: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>Mindestlänge: %1 Hex-Zeichen (aktuell: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>Höchstlänge: %1 Hex-Zeichen (aktuell: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Der Wert muss eine ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Folgendes ist passiert:</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>Bereich</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Projekt auf dem Datenträger speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Projekt unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Das Dokument wurde geändert.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>Vorgabensammlung vom Typ „%1“ existiert nicht</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>Die Größe muss eine positive ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Der Wert muss eine positive ganze Zahl sein</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>In Datei ignorieren</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Immer ignorieren</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>Auf diesem Computer ist kein Programm eingerichtet, um dies zu öffnen:</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>Auf diesem Computer ist kein Programm eingerichtet, um diese zu öffnen:</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>Eigenschaft „%1“ existiert bereits in Vorgabe „%2“</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>Eigenschaft „%1“ existiert nicht in Vorgabe „%2“</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>mehrere Werte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>Änderung von „%1“</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Liste „%1“ konnte nicht aus XML gelesen werden!
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Ungültige Ganzzahl „%1“</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Ungültige vorzeichenlose Ganzzahl „%1“</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Ungültige Zahl „%1“</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Ungültige Ganzzahl „%1“ in Ganzzahlliste</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Unbekannter Vorgabentyp „%1“</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>Vorgabensammlung vom Typ „%1“ existiert nicht</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>Referenz ohne Vorgabe kann nicht geschrieben werden</translation>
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
        <translation>Eigenschaftsvorgabe „%1“ nicht in „%2“ gefunden</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>Unbenannte Eigenschaftsvorgabe kann nicht zur Sammlung „%1“ hinzugefügt werden</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>Eigenschaftsvorgabe „%1“ existiert bereits in „%2“</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>%1 %2 hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>%1 %2 entfernen</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>Referenzeigenschaft darf nicht auf NULL gesetzt werden</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>Typ „%1“ kann keiner Referenzeigenschaft vom Typ „%2“ zugewiesen werden</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>Die nicht endliche Zahl %1 kann nicht geschrieben werden (bei %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>Referenz ohne Vorgabe kann nicht geschrieben werden (bei %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>Eigenschafteneditor: Typkonflikt bei Mehrfachauswahl</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>Änderung einer Eigenschaft, die zu keinem Projekt gehört, kann nicht rückgängig machbar aufgezeichnet werden</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>Vorgabensammlung vom Typ „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>Eigenschaft kann nicht zur Liste hinzugefügt werden (erwartetes Element-Tag „%1“): falscher Typ</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>Element an Index %1 der Liste (erwartetes Element-Tag „%2“) hat den falschen Typ</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>Undefinierte Eigenschaft „%1“ angefordert</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>Angeforderte Eigenschaft „%1“ hat den falschen Typ</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>Eigenschaft „%1“ existiert bereits in Struktur „%2“</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>Objekt erwartet</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>Liste erwartet</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>Wert erwartet</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>Fehlerhafte Zahl „%1“</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>Doppelter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>Fehlerhafter boolescher Wert „%1“</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>Negative ID „%1“ in Ganzzahlliste</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>Unbekannter Vorgabentyp „%1“</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>Vorgabensammlung vom Typ „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>Kopffeld „%1“ ist leer</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>Kopffeld „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>Kopffeld „%1“ liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>Kopffeld „%1“ muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>Fehler in der Projektdatei: %1 (bei %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>Datei zu groß</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Update-Feed kann nicht gelesen werden. (Kein XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Update-Feed kann nicht gelesen werden. (Kein RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Update-Feed kann nicht gelesen werden. (Kein Kanal gefunden)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Keine neuen Updates verfügbar</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Für %1 sind keine neuen Updates verfügbar</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>Eine neuere Version von %1 ist verfügbar!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>%1 %2 ist jetzt verfügbar – Sie haben %3. Möchten Sie die neue Version jetzt herunterladen?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>Eine neuere Version von XXX ist verfügbar!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>XXX 1.1.1 ist jetzt verfügbar – Sie haben -. Möchten Sie die neue Version jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Versionshinweise:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Auto-Zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <translation>vergrößern</translation>
    </message>
    <message>
        <source>out</source>
        <translation>verkleinern</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>einpassen</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>stufenlos</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>Ansicht verschieben</translation>
    </message>
</context>
</TS>
