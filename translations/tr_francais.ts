<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Torv</source>
        <translation>Torv</translation>
    </message>
</context>
<context>
    <name>FrameInputKb_v2</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Saisir une valeur :</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Saisir une valeur :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>Adresse IP/Port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Mémoriser l&apos;adresse IP/le port</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Mémoriser identifiant et mot de passe</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>HPanel</name>
    <message>
        <source>May have a hard disk failure. ps string</source>
        <translation>Défaillance possible d&apos;un disque dur.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Enregistrement arrêté : stockage plein.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Échec de l&apos;écriture des données d&apos;enregistrement sur le disque.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Afficher tous les événements concernés après la fermeture de cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Désentrelacer</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Conserver la taille d&apos;origine</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Choisir le flux</translation>
    </message>
</context>
<context>
    <name>MainwinClass</name>
    <message>
        <source>day_</source>
        <translation>day_</translation>
    </message>
</context>
<context>
    <name>MsgTable</name>
    <message>
        <source>The user name can only contain &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, underscore (_), dash (-), dot (.), space ( ), and at sign (@).</source>
        <translation>Le nom d&apos;utilisateur ne peut contenir que &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, le trait de soulignement (_), le tiret (-), le point (.), l&apos;espace ( ) et l&apos;arobase (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Échec de la connexion. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>PlaybackClass</name>
    <message>
        <source>day_</source>
        <translation>day_</translation>
    </message>
    <message>
        <source>No recording files were found.</source>
        <translation>Aucun enregistrement trouvé.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Désentrelacer</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Conserver la taille d&apos;origine</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Échec de la conversion du fichier au format AVI.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>L&apos;exportation s&apos;est arrêtée à %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>L&apos;exportation a atteint sa taille maximale. La plage a été exportée jusqu&apos;à %1.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporter en fichier AVI</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Alerte sonore</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Cette fenêtre affiche les journaux d&apos;événements du système. Cliquez sur « Tout effacer » pour supprimer tous les journaux.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notification d&apos;événements</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Vue en direct</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Configuration du système</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Masquer le panneau de commande</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Afficher le panneau de commande</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Canal unique</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 canaux</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 canaux</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 canaux</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 canaux</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 canaux</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 canaux</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 canaux</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Autre combinaison de canaux</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Mode séquentiel</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Réglage du mode séquentiel</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Exporter en fichier AVI...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notification d&apos;événements</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Multi-écrans</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Démarrer l&apos;enregistrement manuel</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Arrêter l&apos;enregistrement manuel</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Activer le microphone</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Désactiver le microphone</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Capture d&apos;image</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Position d&apos;origine</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Mise au point proche</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Mise au point lointaine</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Activer le zoom numérique</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Préréglage 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Préréglage 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Préréglage 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Préréglage 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Préréglage 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Préréglage 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Préréglage 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Préréglage 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Préréglage 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>L&apos;ordre d&apos;affichage a été réinitialisé.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les options.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notification d&apos;événements</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Alerte pour tous les événements de surveillance</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Alerte en cas d&apos;erreur ou d&apos;avertissement disque</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Ordre d&apos;affichage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Réinitialiser l&apos;ordre d&apos;affichage des canaux en direct.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Fenêtres vidéo</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Mettre en évidence la fenêtre vidéo lors d&apos;un événement</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Afficher les canaux non autorisés</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Afficher les canaux non configurés</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Protection des performances</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Zoom numérique sur un seul canal à la fois</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox</name>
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
    <name>QMyMessageBox2</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Non configuré</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Non autorisé</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Caméra %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>La durée de fonctionnement du disque dur %1 a atteint la limite recommandée de %2 heures. Il est conseillé de remplacer le disque dur dès que possible.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Lecture arrière</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Activer le zoom numérique</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Capture d&apos;image</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Rechercher les enregistrements par heure</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QSequentialSettingDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>seconde(s).</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Réglage du mode séquentiel</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Taille vidéo non prise en charge</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Format vidéo non pris en charge</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Nom de la caméra</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Toutes les caméras</translation>
    </message>
</context>
</TS>
