<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Tout le reste du fichier, pour que rien ne se perde en le modifiant ici. Une ligne désactivée dans le fichier apparaît vide&#xa0;: donnez-lui une valeur et l&apos;enregistrement l&apos;active&#xa0;; effacez la valeur et l&apos;enregistrement la remet en commentaire.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>off (suggests %1)</source>
        <translation>désactivé (suggestion&#xa0;: %1)</translation>
    </message>
</context>
<context>
    <name>AppPaths</name>
    <message>
        <source>%1 is not executable.</source>
        <translation>%1 n&apos;est pas exécutable.</translation>
    </message>
    <message>
        <source>%1 is not in %2.</source>
        <translation>%1 est introuvable dans %2.</translation>
    </message>
</context>
<context>
    <name>AspectControl</name>
    <message>
        <source>Match the window</source>
        <translation>Suivre la fenêtre</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnaliser…</translation>
    </message>
    <message>
        <source>width : height</source>
        <translation>largeur&#xa0;: hauteur</translation>
    </message>
</context>
<context>
    <name>AudioPage</name>
    <message>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Les volumes de la musique, des effets et des commentaires sont des paramètres du jeu lui-même&#xa0;: ils se trouvent dans son écran d&apos;options, pas ici.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
</context>
<context>
    <name>BindingWidgets</name>
    <message>
        <source>%1, %2</source>
        <comment>controller group, then the button in it</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ControllerPage</name>
    <message>
        <source>Controller</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Choisissez, pour chaque bouton GameCube, le bouton correspondant de votre manette.</translation>
    </message>
    <message>
        <source>The drop-downs name the buttons as your controller prints them when
SDL knows its make, and by their places otherwise. The file stores
SDL&apos;s names, which are places: `a` is the bottom face button on every
pad, whatever is printed on it.

Press… beside a drop-down takes the button from your own controller:
click it, then press the button within five seconds, and SDL&apos;s name
for it is chosen. Escape or a click elsewhere cancels.

The drawing shows what the game will see of the controller you last
used, with the settings on this page as they stand: a stick inside
the dead zone stays grey, a trigger counts as pressed past its line,
and each GameCube button lights up while the button bound to it is
held.</source>
        <translation>Les listes nomment les boutons comme votre manette les imprime quand
SDL connaît son fabricant, et par leur position sinon. Le fichier
enregistre les noms de SDL, qui sont des positions&#xa0;: `a` est le bouton
d&apos;action du bas sur toutes les manettes, quoi qu&apos;il porte imprimé.

«&#xa0;Appuyer…&#xa0;», à côté de chaque liste, prend le bouton sur votre
propre manette&#xa0;: cliquez dessus, puis appuyez sur le bouton voulu dans
les cinq secondes, et le nom que lui donne SDL est choisi. Échap ou un
clic ailleurs annule.

Le dessin montre ce que le jeu verra de la dernière manette utilisée,
avec les réglages de cette page tels qu&apos;ils sont&#xa0;: un stick dans la
zone morte reste gris, une gâchette compte comme enfoncée au-delà de son
trait, et chaque bouton GameCube s&apos;allume tant que le bouton qui lui est
associé est maintenu.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Sticks and triggers</source>
        <translation>Sticks et gâchettes</translation>
    </message>
    <message>
        <source>Reset Controller</source>
        <translation>Réinitialiser la manette</translation>
    </message>
</context>
<context>
    <name>DataPathControl</name>
    <message>
        <source>Found automatically</source>
        <translation>Détecté automatiquement</translation>
    </message>
    <message>
        <source>Disc Image…</source>
        <translation>Image disque…</translation>
    </message>
    <message>
        <source>Play straight from your disc image.</source>
        <translation>Jouer directement depuis votre image disque.</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Utiliser un dossier de fichiers déjà extraits du disque.</translation>
    </message>
    <message>
        <source>GameCube disc images (%1)</source>
        <translation>Images disque GameCube (%1)</translation>
    </message>
    <message>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>Image ISO ou GCM, NKit compris (*.iso *.gcm)</translation>
    </message>
    <message>
        <source>Compressed ISO (*.ciso)</source>
        <translation>ISO compressée (*.ciso)</translation>
    </message>
    <message>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>GCZ de Dolphin (*.gcz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose your Pelltide disc image</source>
        <translation>Choisir l&apos;image disque de Pelltide</translation>
    </message>
    <message>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Choisir le dossier contenant les fichiers du jeu</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>That is a folder, not a disc image.</source>
        <translation>C&apos;est un dossier, pas une image disque.</translation>
    </message>
    <message>
        <source>That is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The image could not be read past its header.</source>
        <translation>L&apos;image n&apos;a pas pu être lue au-delà de son en-tête.</translation>
    </message>
    <message>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>Cette image disque est lisible, mais c&apos;est celle d&apos;un autre jeu (%1).</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 existe déjà. L&apos;extraction écrit toujours dans un nouveau dossier.</translation>
    </message>
    <message>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>L&apos;image s&apos;arrête avant la fin de %1. Elle est tronquée ou endommagée.</translation>
    </message>
    <message>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>L&apos;image contient un fichier nommé «&#xa0;%1&#xa0;», qui ne peut pas être écrit sans risque. Aucun exemplaire de ce jeu n&apos;en contient&#xa0;; l&apos;image est endommagée ou a été modifiée.</translation>
    </message>
    <message>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>Espace libre insuffisant à cet emplacement&#xa0;: les fichiers du jeu occupent %1&#xa0;Mo et il ne reste que %2&#xa0;Mo sur le lecteur.</translation>
    </message>
    <message>
        <source>Another extraction into %1 is running.</source>
        <translation>Une autre extraction vers %1 est en cours.</translation>
    </message>
    <message>
        <source>Could not move the extracted files into %1.</source>
        <translation>Impossible de déplacer les fichiers extraits vers %1.</translation>
    </message>
    <message>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>L&apos;en-tête de l&apos;image décrit un programme bien plus volumineux que celui de ce jeu. L&apos;image est endommagée.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>That file could not be opened:
  %1
Check the path and that the file is readable.</source>
        <extracomment>%1 is the path of the image.</extracomment>
        <translation>Impossible d&apos;ouvrir ce fichier&#xa0;:
  %1
Vérifiez le chemin et que le fichier est lisible.</translation>
    </message>
    <message>
        <source>That file is too small to be a disc image.</source>
        <translation>Ce fichier est trop petit pour être une image disque.</translation>
    </message>
    <message>
        <source>That is a Wii disc image. Pelltide is a GameCube game, the disc this needs has a code beginning Z7W.</source>
        <translation>C&apos;est une image disque Wii. Pelltide est un jeu GameCube&#xa0;: le disque qu&apos;il lui faut a un code qui commence par Z7W.</translation>
    </message>
    <message>
        <source>That file is not a disc image this port recognises.
It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and .gcz. It names .rvz and .wia and says to convert them; anything else has no header it knows.</source>
        <translation>Ce fichier n&apos;est pas une image disque que ce portage reconnaît.
Il lit les .iso et .gcm (image disque simple, traitée par NKit ou non), les .ciso et les .gcz. Il identifie les .rvz et .wia et indique de les convertir&#xa0;; pour tout le reste, il ne connaît pas l&apos;en-tête.</translation>
    </message>
    <message>
        <source>That image could not be read past its own header, it is truncated or damaged.</source>
        <translation>L&apos;image n&apos;a pas pu être lue au-delà de son propre en-tête&#xa0;: elle est tronquée ou endommagée.</translation>
    </message>
    <message>
        <source>That image decompresses to something that is not a GameCube disc: the disc magic is missing from its header. It is either damaged or an image of something else.</source>
        <translation>Une fois décompressée, cette image ne donne pas un disque GameCube&#xa0;: la signature du disque manque dans son en-tête. Elle est soit endommagée, soit l&apos;image d&apos;autre chose.</translation>
    </message>
    <message>
        <source>That .ciso file&apos;s block size is not a sane one, so this is not a GameCube CISO.
The PSP uses a different format with the same four-letter magic. Convert the image to a plain .iso.</source>
        <translation>La taille de bloc de ce fichier .ciso n&apos;est pas plausible&#xa0;: ce n&apos;est donc pas un CISO GameCube.
La PSP utilise un autre format avec la même signature de quatre lettres. Convertissez l&apos;image en simple .iso.</translation>
    </message>
    <message>
        <source>That .ciso file ends inside its header.</source>
        <translation>Ce fichier .ciso s&apos;arrête au milieu de son en-tête.</translation>
    </message>
    <message>
        <source>Out of memory reading the .ciso map.</source>
        <translation>Mémoire insuffisante pour lire la table des blocs du .ciso.</translation>
    </message>
    <message>
        <source>That .ciso file&apos;s block map is not one byte per block, so it is not a GameCube CISO, the PSP&apos;s format uses the same magic. Convert the image to a plain .iso.</source>
        <translation>La table des blocs de ce fichier .ciso ne compte pas un octet par bloc&#xa0;: ce n&apos;est donc pas un CISO GameCube, le format de la PSP utilise la même signature. Convertissez l&apos;image en simple .iso.</translation>
    </message>
    <message>
        <source>That .ciso file does not store its first block, which holds the disc header. It is not a disc image this can read.</source>
        <translation>Ce fichier .ciso ne contient pas son premier bloc, celui qui porte l&apos;en-tête du disque. Ce n&apos;est pas une image disque lisible ici.</translation>
    </message>
    <message>
        <source>That .gcz file&apos;s header does not make sense (block size or block count out of range). It is probably damaged; re-create it, or use a plain .iso.</source>
        <translation>L&apos;en-tête de ce fichier .gcz est incohérent (taille ou nombre de blocs hors limites). Il est sans doute endommagé&#xa0;; recréez-le, ou utilisez un simple .iso.</translation>
    </message>
    <message>
        <source>Out of memory reading the .gcz block table.</source>
        <translation>Mémoire insuffisante pour lire la table des blocs du .gcz.</translation>
    </message>
    <message>
        <source>That .gcz file ends inside its block table, it is truncated.</source>
        <translation>Ce fichier .gcz s&apos;arrête au milieu de sa table des blocs&#xa0;: il est tronqué.</translation>
    </message>
    <message>
        <source>Out of memory sizing the .gcz block cache.</source>
        <translation>Mémoire insuffisante pour le cache des blocs du .gcz.</translation>
    </message>
    <message>
        <source>That image is too short to hold a disc header.</source>
        <translation>Cette image est trop courte pour contenir un en-tête de disque.</translation>
    </message>
    <message>
        <source>That image&apos;s file table is not a sane size, so it is damaged or is not a GameCube disc.</source>
        <translation>La table des fichiers de cette image n&apos;a pas une taille plausible&#xa0;: elle est donc endommagée, ou ce n&apos;est pas un disque GameCube.</translation>
    </message>
    <message>
        <source>Out of memory reading that image&apos;s file table.</source>
        <translation>Mémoire insuffisante pour lire la table des fichiers de cette image.</translation>
    </message>
    <message>
        <source>That image ends inside its file table: it is truncated. A part-downloaded image looks exactly like this.</source>
        <translation>Cette image s&apos;arrête au milieu de sa table des fichiers&#xa0;: elle est tronquée. Une image téléchargée en partie se présente exactement ainsi.</translation>
    </message>
    <message>
        <source>That image&apos;s file table claims more entries than it contains. It is damaged.</source>
        <translation>La table des fichiers de cette image annonce plus d&apos;entrées qu&apos;elle n&apos;en contient. L&apos;image est endommagée.</translation>
    </message>
    <message>
        <source>That image has a path too long to be this game&apos;s disc.</source>
        <translation>Cette image contient un chemin trop long pour être le disque de ce jeu.</translation>
    </message>
    <message>
        <source>Brindlecup (Europe)</source>
        <translation>Brindlecup (Europe)</translation>
    </message>
    <message>
        <source>Pelltide (Japan)</source>
        <translation>Pelltide (Japon)</translation>
    </message>
    <message>
        <source>Pelltide (USA)</source>
        <translation>Pelltide (États-Unis)</translation>
    </message>
    <message>
        <source>That is a .%1 disc image, a compressed kind the game cannot read.
Convert it to a plain .iso first: in Dolphin, right-click the game, choose Convert File Format…, and set Format to ISO.</source>
        <extracomment>%1 is the image&apos;s file type, rvz or wia.</extracomment>
        <translation>C&apos;est une image disque .%1, un format compressé que le jeu ne sait pas lire.
Convertissez-la d&apos;abord en simple .iso&#xa0;: dans Dolphin, faites un clic droit sur le jeu, choisissez «&#xa0;Convertir le format du fichier…&#xa0;» et réglez le format sur ISO.</translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>%1 (not on this computer)</source>
        <translation>%1 (indisponible sur cet ordinateur)</translation>
    </message>
    <message>
        <source>%1 (experimental)</source>
        <translation>%1 (expérimental)</translation>
    </message>
    <message>
        <source>Resolution and quality</source>
        <translation>Résolution et qualité</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Cadence d&apos;images</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
</context>
<context>
    <name>ExtractionFlow</name>
    <message>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Ce disque a déjà été extrait dans&#xa0;:

%1

Utiliser ce dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files… %1 of %2 MB</source>
        <translation>Extraction des fichiers du jeu… %1 sur %2&#xa0;Mo</translation>
    </message>
    <message>
        <source>Extract Files</source>
        <translation>Extraire les fichiers</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files…</source>
        <translation>Extraction des fichiers du jeu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>Les fichiers du jeu n&apos;ont pas pu être extraits, et aucun fichier partiel n&apos;a été conservé.

%1</translation>
    </message>
    <message>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Les fichiers du jeu se trouvent dans&#xa0;:

%1

Le jeu utilise désormais ce dossier&#xa0;: l&apos;image peut être déplacée ou supprimée. Ce changement sera conservé à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 existe déjà et ne provient pas de l&apos;extraction de ce disque. L&apos;extraction crée toujours un nouveau dossier&#xa0;: choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MB. The image itself is not changed.</source>
        <translation>Copier les fichiers du jeu depuis l&apos;image disque vers ce dossier&#xa0;?

%1

Ils occupent %2&#xa0;Mo. L&apos;image elle-même n&apos;est pas modifiée.</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Choisir où placer les fichiers du jeu</translation>
    </message>
</context>
<context>
    <name>FileChangedBar</name>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Garder les miens</translation>
    </message>
    <message>
        <source>%1 was changed by another program</source>
        <translation>%1 a été modifié par un autre programme</translation>
    </message>
</context>
<context>
    <name>FolderSwitch</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>FrameRateControl</name>
    <message>
        <source>Follow my display</source>
        <translation>Suivre mon écran</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation>&#xa0;Hz</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
</context>
<context>
    <name>GameFilesPanel</name>
    <message>
        <source>Extract Files…</source>
        <translation>Extraire les fichiers…</translation>
    </message>
    <message>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Facultatif. Le jeu fonctionne avec l&apos;image telle quelle&#xa0;; l&apos;extraction copie ses fichiers dans un dossier, et l&apos;image peut ensuite être rangée.</translation>
    </message>
    <message>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, depuis une image disque (%2).</translation>
    </message>
    <message>
        <source>✓ This is the right folder.</source>
        <translation>✓ C&apos;est le bon dossier.</translation>
    </message>
    <message>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, depuis un disque extrait.</translation>
    </message>
    <message>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ Ce fichier ou dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Un niveau trop haut&#xa0;: choisissez le dossier files qui se trouve dans celui-ci.</translation>
    </message>
    <message>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Aucun fichier du jeu ici. Cherchez le dossier qui contient common.ini.</translation>
    </message>
    <message>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ Aucun disque de jeu n&apos;est présent à côté du jeu, et il ne peut pas démarrer sans. Choisissez votre image disque.</translation>
    </message>
    <message>
        <source>The game will use %1, which is beside it.</source>
        <translation>Le jeu utilisera %1, qui se trouve à côté de lui.</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Game files</source>
        <translation>Fichiers du jeu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>Le menu s&apos;ouvre dès le lancement du jeu. F1 l&apos;ouvre et le ferme en cours de partie.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Technical details</source>
        <translation>Détails techniques</translation>
    </message>
    <message>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>La documentation d&apos;origine du paramètre, fournie avec le jeu (en anglais)&#xa0;:</translation>
    </message>
    <message>
        <source>In pelltide.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Dans pelltide.ini&#xa0;: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Variable d&apos;environnement&#xa0;: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>What this setting does</source>
        <translation>À quoi sert ce paramètre</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aide&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <source>press a key…</source>
        <translation>appuyez sur une touche…</translation>
    </message>
    <message>
        <source>(unbound)</source>
        <translation>(non affectée)</translation>
    </message>
    <message>
        <source>Stored in the file as %1.</source>
        <translation>Enregistrée dans le fichier sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The game cannot use that key. Try another.</source>
        <translation>Le jeu ne peut pas utiliser cette touche. Essayez-en une autre.</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Left %1</source>
        <comment>a modifier key</comment>
        <translation>%1 gauche</translation>
    </message>
    <message>
        <source>Right %1</source>
        <comment>a modifier key</comment>
        <translation>%1 droite</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Cliquez sur une affectation et appuyez sur la touche voulue. Échap annule.</translation>
    </message>
    <message>
        <source>Bindings are stored as SDL scancode names, which are physical key
positions rather than letters: Z is the key left of X on every
keyboard, whatever your layout prints on it. The key you press is
stored by its position, so changing the keyboard layout does not move
a binding. Each button shows its key as your layout labels it, so a
German keyboard shows Y where the file stores Z; the button&apos;s tool
tip names what the file stores.

A modifier key such as Shift, Ctrl, Alt or AltGr binds itself when
pressed and released on its own. Keys SDL has no name for, such as
media keys and the extra key beside the left Shift on European
keyboards, are refused.</source>
        <translation>Les affectations sont enregistrées sous forme de noms de scancodes SDL,
qui désignent la position physique des touches et non des lettres&#xa0;:
Z est la touche à gauche de X sur tous les claviers, quel que soit le
caractère que votre disposition lui attribue. La touche sur laquelle
vous appuyez est enregistrée par sa position&#xa0;; changer de disposition
de clavier ne déplace donc aucune affectation. Chaque bouton affiche sa
touche telle que votre disposition l&apos;étiquette&#xa0;: un clavier allemand
affiche Y là où le fichier enregistre Z&#xa0;; l&apos;infobulle du bouton
indique ce que le fichier enregistre.

Une touche de modification comme Maj, Ctrl, Alt ou AltGr devient
elle-même l&apos;affectation lorsque vous la pressez puis la relâchez
seule. Les touches que SDL ne nomme pas, comme les touches multimédias
et la touche supplémentaire à côté de Maj gauche sur les claviers
européens, sont refusées.</translation>
    </message>
    <message>
        <source>Reset Keyboard</source>
        <translation>Réinitialiser le clavier</translation>
    </message>
    <message>
        <source>Click, then press the key for %1.</source>
        <translation>Cliquez, puis appuyez sur la touche pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>%1 sert à plusieurs commandes. Le jeu ne retient que la première qu&apos;il lit&#xa0;: les autres ne fonctionneront pas.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a stick or the D-pad, then a direction: Control stick Up</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 are each used by more than one control. The game takes the first binding of a key it reads, so the others will not work.</source>
        <translation>%1 servent chacune à plusieurs commandes. Le jeu ne retient que la première affectation de chaque touche qu&apos;il lit&#xa0;: les autres ne fonctionneront pas.</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>Read by the European and Japanese releases.</source>
        <translation>Pris en compte par les versions européenne et japonaise.</translation>
    </message>
    <message>
        <source>This copy is the European release, so this applies.</source>
        <translation>Cet exemplaire est la version européenne&#xa0;: ce paramètre s&apos;applique.</translation>
    </message>
    <message>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Cet exemplaire est la version japonaise&#xa0;: ce paramètre s&apos;applique.</translation>
    </message>
    <message>
        <source>This copy is the %1 release, which has one language of its own.</source>
        <translation>Cet exemplaire est la version %1, qui ne propose qu&apos;une seule langue.</translation>
    </message>
    <message>
        <source>American</source>
        <translation>américaine</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Pelltide Settings</source>
        <translation>Paramètres de Pelltide</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pelltide Settings (unsaved changes)</source>
        <translation>Paramètres de Pelltide (modifications non enregistrées)</translation>
    </message>
    <message>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (nouveau, créé depuis %2 à l&apos;enregistrement)</translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (nouveau, créé à l&apos;enregistrement)</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation>Impossible d&apos;enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>Remettre tous les paramètres de cette fenêtre à leur valeur d&apos;origine&#xa0;?

La section «&#xa0;Avancé&#xa0;» n&apos;est pas modifiée&#xa0;: ce n&apos;est pas à cette fenêtre de la réinitialiser. Rien n&apos;est écrit avant que vous cliquiez sur «&#xa0;Enregistrer&#xa0;».</translation>
    </message>
    <message>
        <source>Save and start %1.</source>
        <translation>Enregistrer et lancer %1.</translation>
    </message>
    <message>
        <source>Could not save the settings first: %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres avant le lancement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>Impossible de lancer %1.</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not read %1

The window shows the defaults, not the settings in the file, and Save asks before it replaces the file.</source>
        <translation>Impossible de lire %1

La fenêtre affiche les valeurs par défaut, pas les réglages du fichier, et Enregistrer demande avant de remplacer le fichier.</translation>
    </message>
    <message>
        <source>%1 could not be read: the settings shown are not the file&apos;s</source>
        <translation>Impossible de lire %1&#xa0;: les réglages affichés ne sont pas ceux du fichier</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded</source>
        <translation>%1 a été modifié par un autre programme et a été rechargé</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>PadButtonLabels</name>
    <message>
        <source>A (bottom)</source>
        <translation>A (bas)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B (right)</source>
        <translation>B (droite)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>X (left)</source>
        <translation>X (gauche)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y (top)</source>
        <translation>Y (haut)</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Left stick (press)</source>
        <translation>Stick gauche (appui)</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Right stick (press)</source>
        <translation>Stick droit (appui)</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>R3</source>
        <translation>R3</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>LB</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>RB</translation>
    </message>
    <message>
        <source>R1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>Gâchette gauche</translation>
    </message>
    <message>
        <source>LT</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>ZL</source>
        <translation>ZL</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>Gâchette droite</translation>
    </message>
    <message>
        <source>RT</source>
        <translation>RT</translation>
    </message>
    <message>
        <source>R2</source>
        <translation>R2</translation>
    </message>
    <message>
        <source>ZR</source>
        <translation>ZR</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Croix&#xa0;: haut</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Croix&#xa0;: bas</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Croix&#xa0;: gauche</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Croix&#xa0;: droite</translation>
    </message>
    <message>
        <source>Extra button</source>
        <translation>Bouton supplémentaire</translation>
    </message>
    <message>
        <source>Paddle 1</source>
        <translation>Palette 1</translation>
    </message>
    <message>
        <source>Paddle 2</source>
        <translation>Palette 2</translation>
    </message>
    <message>
        <source>Paddle 3</source>
        <translation>Palette 3</translation>
    </message>
    <message>
        <source>Paddle 4</source>
        <translation>Palette 4</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Pavé tactile</translation>
    </message>
</context>
<context>
    <name>PadDrawing</name>
    <message>
        <source>Controller input</source>
        <translation>Entrées de la manette</translation>
    </message>
</context>
<context>
    <name>PadHints</name>
    <message>
        <source>Press a key on the keyboard</source>
        <translation>Appuyez sur une touche du clavier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set key</source>
        <translation>Choisir la touche</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Cocher/décocher</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Appuyer</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>opens Steam&apos;s on-screen keyboard</comment>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>D-pad ←/→</source>
        <comment>left and right on the D-pad, as arrows</comment>
        <translation>Croix ←/→</translation>
    </message>
</context>
<context>
    <name>PadPressButton</name>
    <message>
        <source>Press a controller button for %1</source>
        <translation>Appuyer sur un bouton de la manette pour %1</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>En attente…</translation>
    </message>
    <message>
        <source>Waits five seconds for a button on any connected controller.</source>
        <translation>Attend pendant cinq secondes un bouton sur n&apos;importe quelle manette connectée.</translation>
    </message>
    <message>
        <source>Connect a controller to bind a button by pressing it.</source>
        <translation>Connectez une manette pour affecter un bouton en appuyant dessus.</translation>
    </message>
    <message>
        <source>Press…</source>
        <translation>Appuyer…</translation>
    </message>
</context>
<context>
    <name>PadStatusLabel</name>
    <message>
        <source>No controller connected.</source>
        <translation>Aucune manette connectée.</translation>
    </message>
    <message numerus="yes">
        <source>Connected: %1</source>
        <translation>
            <numerusform>Manette connectée&#xa0;: %1</numerusform>
            <numerusform>Manettes connectées&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResolutionControl</name>
    <message>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automatique (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <source>Automatic (follows the window)</source>
        <translation>Automatique (suit la fenêtre)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnaliser…</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Renders %1 rows.</source>
        <translation>Rendu sur %1 lignes.</translation>
    </message>
    <message>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>La hauteur est exacte. La largeur suit le format d&apos;image.</translation>
    </message>
</context>
<context>
    <name>RowWidgets</name>
    <message>
        <source>%1 (from the file)</source>
        <translation>%1 (du fichier)</translation>
    </message>
</context>
<context>
    <name>RumbleTestButton</name>
    <message>
        <source>Test Rumble</source>
        <translation>Tester les vibrations</translation>
    </message>
    <message>
        <source>Rumbles every connected controller for half a second.</source>
        <translation>Fait vibrer chaque manette connectée pendant une demi-seconde.</translation>
    </message>
    <message>
        <source>Rumble is switched off.</source>
        <translation>Les vibrations sont désactivées.</translation>
    </message>
    <message>
        <source>No connected controller can rumble.</source>
        <translation>Aucune manette connectée ne peut vibrer.</translation>
    </message>
</context>
<context>
    <name>SaveQuestions</name>
    <message>
        <source>%1 could not be read when it was opened here, so this window does not show the settings it holds.

Reload it to try again, or overwrite it with the settings in this window (what the file holds now is lost)?</source>
        <translation>%1 n&apos;a pas pu être lu à l&apos;ouverture, donc cette fenêtre n&apos;affiche pas les réglages qu&apos;il contient.

Le recharger pour réessayer, ou l&apos;écraser avec les réglages de cette fenêtre (ce que contient le fichier maintenant sera perdu)&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was opened here.

Reload it to keep what that program wrote (your changes here are dropped), or overwrite it with the settings in this window?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture ici.

Le recharger pour garder ce que ce programme a écrit (vos modifications ici seront perdues), ou l&apos;écraser avec les paramètres de cette fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Pelltide Settings</source>
        <translation>Paramètres de Pelltide</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>%1 cannot be saved the safe way: the folder %2 does not let this program create files, and a safe save first writes the settings to a new file there.

Write straight into %1 instead? That is not atomic: if the computer stops while it writes, the file may be left cut short.</source>
        <translation>%1 ne peut pas être enregistré de manière sûre&#xa0;: le dossier %2 ne permet pas à ce programme d&apos;y créer des fichiers, et un enregistrement sûr écrit d&apos;abord les réglages dans un nouveau fichier à cet endroit.

Écrire directement dans %1&#xa0;? Ce n&apos;est pas atomique&#xa0;: si l&apos;ordinateur s&apos;arrête pendant l&apos;écriture, le fichier peut rester tronqué.</translation>
    </message>
    <message>
        <source>Write in Place</source>
        <translation>Écrire directement</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Face buttons</source>
        <translation>Boutons d&apos;action</translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation>Boutons L, R, Z et Start</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Croix directionnelle</translation>
    </message>
    <message>
        <source>Control stick</source>
        <translation>Stick directionnel</translation>
    </message>
    <message>
        <source>C-stick</source>
        <translation>Stick C</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Render resolution</source>
        <translation>Résolution de rendu</translation>
    </message>
    <message>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>La résolution à laquelle le jeu calcule l&apos;image, indépendamment de la taille de la fenêtre. Plus elle est élevée, plus l&apos;image est nette, mais plus les performances baissent.</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multiéchantillonnage, qui lisse les bords en escalier des lignes très contrastées, comme les filets des buts. Légère baisse des performances.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On (4x)</source>
        <translation>Activé (4x)</translation>
    </message>
    <message>
        <source>Texture filtering</source>
        <translation>Filtrage des textures</translation>
    </message>
    <message>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Filtrage anisotrope, qui garde les textures nettes sous un angle rasant&#xa0;: la moitié éloignée du terrain conserve son grain. Quasiment sans effet sur les performances.</translation>
    </message>
    <message>
        <source>Off (as the console)</source>
        <translation>Désactivé (comme sur la console)</translation>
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
        <source>16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>Frame rate limit</source>
        <translation>Limite d&apos;images/s</translation>
    </message>
    <message>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Plafonne le nombre d&apos;images par seconde. Baissez-le pour réduire la chauffe, le bruit du ventilateur et la consommation d&apos;un ordinateur portable.</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>Synchro verticale</translation>
    </message>
    <message>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Synchronise chaque image avec le rafraîchissement de l&apos;écran, pour que l&apos;image ne se déchire pas en deux moitiés décalées quand la caméra se déplace.</translation>
    </message>
    <message>
        <source>On (steadiest)</source>
        <translation>Activée (image plus stable)</translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation>Adaptative (latence réduite)</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>Le format d&apos;image pour lequel le jeu calcule le rendu. Laissez-le suivre la fenêtre, sauf si l&apos;image paraît étirée.</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>API graphique</translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>L&apos;API graphique qu&apos;utilise le jeu pour le rendu. «&#xa0;Automatique&#xa0;» choisit celle qui convient à votre système&#xa0;; ne la changez que pour contourner un problème de pilote.</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatique (recommandée)</translation>
    </message>
    <message>
        <source>Direct3D 12</source>
        <translation>Direct3D 12</translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>OpenGL ES</source>
        <translation>OpenGL ES</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Détermine si le jeu démarre en plein écran. F11 bascule à tout moment&#xa0;: ce paramètre ne fixe que l&apos;état de départ.</translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automatique (plein écran en mode Jeu de Steam)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause when you click away from the game</source>
        <translation>Mettre en pause quand vous cliquez ailleurs</translation>
    </message>
    <message>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Suspend le jeu quand sa fenêtre n&apos;est plus active, au lieu de le laisser tourner en arrière-plan.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play music and sound effects</source>
        <translation>Activer la musique et les effets sonores</translation>
    </message>
    <message>
        <source>Music and sound effects. On by default.</source>
        <translation>Musique et effets sonores. Activé par défaut.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation>Écrire un rapport audio en quittant le jeu</translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Écrit un rapport de diagnostic du mélangeur audio à la fermeture du jeu, à joindre à un signalement de bug.</translation>
    </message>
    <message>
        <source>Game disc</source>
        <translation>Disque du jeu</translation>
    </message>
    <message>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Votre propre exemplaire du jeu&#xa0;: une image disque, ou un dossier extrait d&apos;une image. Laissez vide pour utiliser celui qui se trouve à côté du jeu.</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Packs</translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation>Utiliser les packs de textures</translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Textures de remplacement, y compris les packs conçus pour Dolphin.</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Charge un seul pack quand les dossiers de textures en contiennent plusieurs.</translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation>Création de packs</translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Enregistrer les textures chargées</translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Enregistre chaque texture sous forme d&apos;image. Une copie retouchée qui garde son nom de fichier et ses proportions remplace l&apos;originale une fois placée dans un pack.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>La langue des menus et des textes à l&apos;écran. La version américaine n&apos;existe qu&apos;en anglais, et le japonais nécessite la version japonaise.</translation>
    </message>
    <message>
        <source>Disc default</source>
        <translation>Langue du disque</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Unlock every stadium, team and cup</source>
        <translation>Débloquer tous les stades, équipes et coupes</translation>
    </message>
    <message>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Rend disponibles tous les stades, équipes et modes coupe sans avoir à les débloquer.</translation>
    </message>
    <message>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Afficher votre partie sur Discord</translation>
    </message>
    <message>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Votre profil Discord affiche le mode, les capitaines et le score pendant que vous jouez. Discord doit être ouvert sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>Show the debug menu</source>
        <translation>Afficher le menu de débogage</translation>
    </message>
    <message>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>Le menu des développeurs&#xa0;: temps d&apos;image, codes de triche, réglages de la caméra et du rendu. F1 l&apos;ouvre et le ferme.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Utilise le clavier comme une manette. Désactivez-le pour libérer les touches si vous ne jouez qu&apos;à la manette.</translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation>Icônes des boutons</translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Affiche les boutons de l&apos;appareil utilisé, ou ceux du style de manette choisi.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>GameCube</source>
        <translation>GameCube</translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message>
        <source>PlayStation</source>
        <translation>PlayStation</translation>
    </message>
    <message>
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message>
        <source>Steam Deck</source>
        <translation>Steam Deck</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <source>Swap the two sticks</source>
        <translation>Intervertir les sticks</translation>
    </message>
    <message>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Se déplacer avec le stick droit et viser avec le gauche.</translation>
    </message>
    <message>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>La course d&apos;un stick avant que le mouvement soit pris en compte. Augmentez-la si un stick usé dérive au repos.</translation>
    </message>
    <message>
        <source>Trigger point</source>
        <translation>Seuil des gâchettes</translation>
    </message>
    <message>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>La course d&apos;une gâchette avant qu&apos;elle compte comme une pression.</translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation>Vibrations</translation>
    </message>
    <message>
        <source>Vibrate the controller</source>
        <translation>Faire vibrer la manette</translation>
    </message>
    <message>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibrations lors des tacles, des arrêts et des buts.</translation>
    </message>
    <message>
        <source>Rumble strength</source>
        <translation>Force des vibrations</translation>
    </message>
    <message>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Intensité des vibrations, d&apos;un léger frémissement à la pleine puissance du moteur.</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>Zone morte des sticks</translation>
    </message>
</context>
<context>
    <name>TexturePackChoice</name>
    <message>
        <source>%1: 1 texture</source>
        <translation>%1&#xa0;: 1 texture</translation>
    </message>
    <message>
        <source>%1: %2 textures</source>
        <translation>%1&#xa0;: %2 textures</translation>
    </message>
    <message>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Aucun pack pour l&apos;instant. Chaque pack se place dans son propre dossier, dans le dossier textures.</translation>
    </message>
    <message>
        <source>All packs</source>
        <translation>Tous les packs</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
</context>
<context>
    <name>TexturePackSection</name>
    <message>
        <source>Texture packs</source>
        <translation>Packs de textures</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>Impossible de créer %1.</translation>
    </message>
    <message>
        <source>The folder could not be opened in a file manager. It is here:

%1</source>
        <translation>Le dossier n&apos;a pu être ouvert dans aucun gestionnaire de fichiers. Il se trouve ici&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>%1%</source>
        <comment>a percentage, such as 100%</comment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>WindowPages</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
</context>
</TS>
