<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Impossible de lancer la mise à jour</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>Impossible de lancer&#xa0;:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>Aucune commande d’installation n’est définie sur ce système : la mise à jour ne peut pas être installée.</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>La commande d’installation ne peut pas être exécutée :
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>La mise à jour téléchargée est introuvable :
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Erreur lors de l&apos;écriture des valeurs du Registre</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>échec de la mise à jour de la base de registre pour la clé «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Analyse du dossier «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>ICÔNE</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>Le serveur a cessé d&apos;envoyer des données.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>Le téléchargement a été redirigé vers un autre serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>Le téléchargement a été redirigé trop de fois.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Le téléchargement est incomplet&#xa0;: %1 octets reçus sur %2.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Impossible de vérifier le téléchargement</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>Veuillez réessayer plus tard. Si le problème persiste, veuillez contacter %1.</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Impossible d&apos;enregistrer la mise à jour</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>Impossible d&apos;écrire la mise à jour dans %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>Rapport de plantage de %1</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>En cliquant sur Envoyer, vous acceptez que les données saisies ci-dessus, y compris le nom et la version de l&apos;application ainsi que le système d&apos;exploitation%1, nous soient transmises et soient conservées par nous afin de répondre à votre demande. Elles transitent par une connexion chiffrée et sont traitées conformément à notre &lt;a href=&quot;%2&quot;&gt;politique de confidentialité&lt;/a&gt;. Vous pouvez retirer ce consentement à tout moment pour l&apos;avenir.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Qu&apos;est-ce qui vous plaît, que pouvons-nous améliorer&#xa0;?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Avis rapide</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Votre question&#xa0;:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Avez-vous consulté notre &lt;a href=&quot;%1&quot;&gt;base de connaissances&lt;/a&gt;&#xa0;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Question au support</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Quelle fonctionnalité aimeriez-vous voir ajoutée ou améliorée&#xa0;?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Quelle importance cela a-t-il pour vous&#xa0;?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>Souhaitable</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Très important</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Indispensable</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Demande de fonctionnalité</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Que vous attendiez-vous à voir se produire&#xa0;? Que s&apos;est-il passé à la place&#xa0;?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quelles étapes permettent de reproduire ce problème&#xa0;?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Il s&apos;agit d&apos;un bogue critique</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Rapport de bogue</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;Désolé, %1 a planté&#xa0;!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Veuillez décrire ce que vous faisiez juste avant le plantage. (facultatif)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Vous envoyez les informations suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>Fichier minidump Microsoft compressé (taille %1 Ko)

Contenu&#xa0;:
  - informations sur les threads
  - pile d&apos;appels de chaque thread
  - bibliothèques chargées
Ne contient aucune donnée de projet&#xa0;!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Votre adresse &amp;e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Facultatif&#xa0;: pour vous prévenir quand le problème sera corrigé</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obligatoire&#xa0;: nous répondons par e-mail</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Facultatif&#xa0;: pour pouvoir vous poser d&apos;autres questions</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Veuillez saisir une adresse e-mail valide&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Veuillez saisir une adresse e-mail valide ou laisser le champ vide&#xa0;:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Envoi de l&apos;avis</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Envoi de l&apos;avis...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Échec de l&apos;envoi du message</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>Le service a redirigé le message vers une autre adresse, où il n&apos;a pas été envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>Le service n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Merci&#xa0;! Votre message a été envoyé.</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Message envoyé</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>Les réponses seront envoyées à&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Ouvrir le sélecteur de fichiers</translation>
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
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Exception critique</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Ouvrir un projet existant</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher la boîte «&#xa0;À propos&#xa0;» de l&apos;application</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentation...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriels...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriels</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contrats de licence...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contrats de licence</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Remerciements...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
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
        <translation>Envoyer un avis, des demandes de fonctionnalités, des rapports de bogue</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Rechercher des mises à jour ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>document sans titre</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Erreur non gérée interceptée&#xa0;:&lt;br/&gt;%1&lt;br/&gt;Veuillez la signaler à %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Exception non gérée interceptée&#xa0;:&lt;br/&gt;%1&lt;br/&gt;Veuillez la signaler à %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>Le document est introuvable.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nom du bit</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>valeur (hex)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>La valeur ne doit pas être vide</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>La valeur doit être un nombre à virgule flottante</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Tous les types connus (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Convertir vers le framework&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Mettre à jour les paramètres du projet avec les valeurs recommandées</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Créer votre propre format de données...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Convertir vers le framework</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>populaires</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>génériques</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tous</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Ignorer dans le projet</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Toujours ignorer</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valeur hexadécimale non valide. Caractères autorisés&#xa0;: 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>La valeur doit comporter %1 caractères hexadécimaux (actuellement&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>Longueur minimale&#xa0;: %1 caractères hexadécimaux (actuellement&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>Longueur maximale&#xa0;: %1 caractères hexadécimaux (actuellement&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>La valeur doit être un nombre entier</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Un événement s&apos;est produit&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>Catégorie</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Enregistrer le projet sur le disque</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Enregistrer le projet sous un nouveau nom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fermer le projet</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Le document a été modifié.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <translation>x&#xa0;:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la collection de préréglages de type «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>La taille doit être un nombre entier positif</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>La valeur doit être un nombre entier positif</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignorer dans le fichier</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Toujours ignorer</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>Aucun programme de cet ordinateur n’est configuré pour ouvrir ceci :</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>Aucun programme de cet ordinateur n’est configuré pour ouvrir ces éléments :</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>la propriété «&#xa0;%1&#xa0;» existe déjà dans le préréglage «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>la propriété «&#xa0;%1&#xa0;» n&apos;existe pas dans le préréglage «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>valeurs multiples</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>modification de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Impossible de lire la liste «&#xa0;%1&#xa0;» depuis le XML&#xa0;!
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Entier non valide «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Entier non signé non valide «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Nombre non valide «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Entier non valide «&#xa0;%1&#xa0;» dans la liste d&apos;entiers</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Type de préréglage inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la collection de préréglages de type «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>impossible d&apos;écrire une référence sans préréglage</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <translation>x&#xa0;:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation>préréglage de propriétés «&#xa0;%1&#xa0;» introuvable dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>impossible d&apos;ajouter un préréglage de propriétés sans nom à la collection «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>le préréglage de propriétés «&#xa0;%1&#xa0;» existe déjà dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>Ajouter %1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>Supprimer %1 %2</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>une propriété de référence ne peut pas être définie sur NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>impossible d&apos;affecter le type «&#xa0;%1&#xa0;» à une propriété de référence de type «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>impossible d&apos;écrire le nombre non fini %1 (à %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>impossible d&apos;écrire une référence sans préréglage (à %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>éditeur de propriétés&#xa0;: conflit de types dans la sélection multiple</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>impossible d&apos;enregistrer une modification annulable d&apos;une propriété qui n&apos;appartient à aucun projet</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>la collection de préréglages de type «&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>impossible d&apos;ajouter la propriété à la liste (balise d&apos;élément attendue «&#xa0;%1&#xa0;»)&#xa0;: type incorrect</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>l&apos;élément à l&apos;index %1 de la liste (balise d&apos;élément attendue «&#xa0;%2&#xa0;») a un type incorrect</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>propriété non définie demandée&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>la propriété demandée «&#xa0;%1&#xa0;» a un type incorrect</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>la propriété «&#xa0;%1&#xa0;» existe déjà dans la structure «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>objet attendu</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>liste attendue</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>valeur attendue</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>nombre mal formé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>clé en double «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>booléen mal formé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>identifiant négatif «&#xa0;%1&#xa0;» dans la liste d&apos;entiers</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>type de préréglage inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la collection de préréglages de type «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>le champ d&apos;en-tête «&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>le champ d&apos;en-tête «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>le champ d&apos;en-tête «&#xa0;%1&#xa0;» est hors limites</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>le champ d&apos;en-tête «&#xa0;%1&#xa0;» doit valoir au moins 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>erreur dans le fichier de projet&#xa0;: %1 (à %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>clé inconnue « %1 »</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>fichier trop volumineux</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Impossible de lire le flux de mises à jour. (Pas de XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Impossible de lire le flux de mises à jour. (Pas de RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Impossible de lire le flux de mises à jour. (Aucun canal trouvé)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Aucune nouvelle mise à jour disponible</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Aucune nouvelle mise à jour n&apos;est disponible pour %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>Une nouvelle version de %1 est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>%1 %2 est maintenant disponible - vous avez la version %3. Voulez-vous la télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>Une nouvelle version de XXX est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>XXX 1.1.1 est maintenant disponible - vous avez la version -. Voulez-vous la télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notes de version&#xa0;:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom&#xa0;:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automatique</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>out</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>ajuster</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continu</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>déplacer la vue</translation>
    </message>
</context>
</TS>
