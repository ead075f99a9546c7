<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>(no installer command set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in Explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&apos;%2&apos;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&apos;%1&apos;&gt;knowledge base&lt;/a&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentation...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriels...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contrats de licence...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Remerciements...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Envoyer un avis ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Rechercher des mises à jour ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>document sans titre</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>popular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pan view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
