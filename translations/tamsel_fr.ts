<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIProviderAPIs</name>
    <message>
        <source>Credits used on this key</source>
        <translation>Crédits utilisés avec cette clé</translation>
    </message>
    <message>
        <source>of %1 limit</source>
        <extracomment>%1 is an amount of money, such as “$10.00”.</extracomment>
        <translation>sur une limite de %1</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Solde restant</translation>
    </message>
    <message>
        <source>Couldn&apos;t read usage — check the key in Settings → AI Usage</source>
        <translation>Utilisation illisible — vérifiez la clé dans Paramètres → Utilisation de l&apos;IA</translation>
    </message>
    <message>
        <source>Spent this month</source>
        <translation>Dépensé ce mois-ci</translation>
    </message>
</context>
<context>
    <name>AIUsageDetails</name>
    <message>
        <source>AI Usage</source>
        <translation>Utilisation de l&apos;IA</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Use Claude Code or Codex on this computer, or add an API key in Settings → AI Usage.</source>
        <translation>Utilisez Claude Code ou Codex sur cet ordinateur, ou ajoutez une clé d&apos;API dans Paramètres → Utilisation de l&apos;IA.</translation>
    </message>
    <message>
        <source>Claude Code and Codex figures come from their logs on this computer. Claude Code doesn&apos;t record its plan limit, so it shows the tokens in your current 5-hour session. API spending comes from each provider with your own key.</source>
        <translation>Les chiffres de Claude Code et Codex viennent de leurs journaux sur cet ordinateur. Claude Code n&apos;enregistre pas la limite de son forfait&#xa0;: il affiche donc les jetons de votre session de 5 heures en cours. Les dépenses d&apos;API viennent de chaque fournisseur, avec votre propre clé.</translation>
    </message>
    <message>
        <source>AI Usage Settings…</source>
        <translation>Paramètres d&apos;utilisation de l&apos;IA…</translation>
    </message>
</context>
<context>
    <name>AIUsageSettings</name>
    <message>
        <source>Read automatically</source>
        <translation>Lus automatiquement</translation>
    </message>
    <message>
        <source>Claude Code — tokens in your current 5-hour session, from its logs on this computer</source>
        <translation>Claude Code — jetons de votre session de 5 heures en cours, d&apos;après ses journaux sur cet ordinateur</translation>
    </message>
    <message>
        <source>Codex — % of your 5-hour and weekly ChatGPT plan limits, from its logs on this computer</source>
        <translation>Codex —&#xa0;% de vos limites de 5 heures et hebdomadaire du forfait ChatGPT, d&apos;après ses journaux sur cet ordinateur</translation>
    </message>
    <message>
        <source>Nothing to set up: they appear once you&apos;ve used Claude Code or Codex on this computer. Nothing is sent anywhere.</source>
        <translation>Rien à configurer&#xa0;: ils apparaissent dès que vous avez utilisé Claude Code ou Codex sur cet ordinateur. Rien n&apos;est envoyé nulle part.</translation>
    </message>
    <message>
        <source>API spending — with your own keys</source>
        <translation>Dépenses d&apos;API — avec vos propres clés</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Gemini, and the message limits of the ChatGPT and Claude apps, aren&apos;t published through any official channel, so Tamsel can&apos;t show them.</source>
        <translation>Gemini et les limites de messages des applications ChatGPT et Claude ne sont publiés par aucun canal officiel&#xa0;: Tamsel ne peut donc pas les afficher.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Local model server</source>
        <translation>Serveur de modèle local</translation>
    </message>
    <message>
        <source>Ask uses a chat server on this computer. Leave the address empty to look where the common local model servers listen by default. The conversation never leaves this computer.</source>
        <translation>«&#xa0;Demander&#xa0;» utilise un serveur de discussion sur cet ordinateur. Laissez l’adresse vide pour chercher là où les serveurs de modèles locaux courants écoutent par défaut. La conversation ne quitte jamais cet ordinateur.</translation>
    </message>
    <message>
        <source>Only a server on this computer can be used: http://127.0.0.1 or http://localhost with its port.</source>
        <translation>Seul un serveur sur cet ordinateur peut être utilisé : http://127.0.0.1 ou http://localhost avec son port.</translation>
    </message>
    <message>
        <source>Keys are saved in your keyring and sent only to their own provider, to read your usage. Anthropic and OpenAI need an Admin key, which can read usage and cost reports.</source>
        <translation>Les clés sont enregistrées dans votre trousseau et envoyées uniquement à leur fournisseur, pour lire votre utilisation. Anthropic et OpenAI exigent une clé Admin, qui peut lire les rapports d&apos;utilisation et de coûts.</translation>
    </message>
</context>
<context>
    <name>AIUsageSettingsModel</name>
    <message>
        <source>Anthropic Admin key</source>
        <translation>Clé Admin Anthropic</translation>
    </message>
    <message>
        <source>OpenAI Admin key</source>
        <translation>Clé Admin OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Clé d&apos;API OpenRouter</translation>
    </message>
    <message>
        <source>DeepSeek API key</source>
        <translation>Clé d&apos;API DeepSeek</translation>
    </message>
</context>
<context>
    <name>AIUsageWidget</name>
    <message>
        <source>AI Usage</source>
        <translation>Utilisation de l&apos;IA</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Nothing to show yet</source>
        <translation>Rien à afficher pour l&apos;instant</translation>
    </message>
    <message>
        <source>Your AI plan limits and API spending — click for details</source>
        <translation>Limites de vos forfaits d&apos;IA et dépenses d&apos;API — cliquez pour les détails</translation>
    </message>
</context>
<context>
    <name>APIKeyField</name>
    <message>
        <source>Get Key</source>
        <translation>Obtenir une clé</translation>
    </message>
</context>
<context>
    <name>AboutSettings</name>
    <message>
        <source>Tamsel</source>
        <translation>Tamsel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Sources des données</translation>
    </message>
    <message>
        <source>Your desktop, with superpowers.</source>
        <translation>Votre bureau, avec des super-pouvoirs.</translation>
    </message>
</context>
<context>
    <name>AboutSettingsModel</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Weather: MET Norway (CC BY 4.0) · Stocks: Finnhub · Crypto: %1 Exchange and CoinGecko · Exchange rates: Frankfurter (European Central Bank) · Translation: Apertium, on this computer.</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Météo&#xa0;: MET Norway (CC BY 4.0) · Actions&#xa0;: Finnhub · Crypto&#xa0;: %1 Exchange et CoinGecko · Taux de change&#xa0;: Frankfurter (Banque centrale européenne) · Traduction&#xa0;: Apertium, sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>AddToParcelForm</name>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Carrier, e.g. BRT, GLS, Poste, Amazon</source>
        <translation>Transporteur, ex. BRT, GLS, Poste, Amazon</translation>
    </message>
    <message>
        <source>Add to Parcel</source>
        <translation>Ajouter à Parcel</translation>
    </message>
    <message>
        <source>Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.</source>
        <translation>Parcel autorise 20 ajouts par jour. La livraison apparaît dans Parcel sur tous vos appareils.</translation>
    </message>
    <message>
        <source>ZIP or postal code (this carrier needs it)</source>
        <translation>Code postal (requis par ce transporteur)</translation>
    </message>
</context>
<context>
    <name>AddToParcelFormModel</name>
    <message>
        <source>Carrier: %1</source>
        <extracomment>%1 is a parcel carrier&apos;s name, such as DHL.</extracomment>
        <translation>Transporteur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AddTrackingForm</name>
    <message>
        <source>17TRACK recognizes the carrier from the number.</source>
        <translation>17TRACK reconnaît le transporteur à partir du numéro.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>AddTrackingFormModel</name>
    <message>
        <source>Other — find it on 17TRACK</source>
        <translation>Autre — le trouver sur 17TRACK</translation>
    </message>
    <message>
        <source>That number is already in the list.</source>
        <translation>Ce numéro est déjà dans la liste.</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Aucun évènement</translation>
    </message>
    <message numerus="yes">
        <source>%n more events</source>
        <translation>
            <numerusform>%n autre évènement</numerusform>
            <numerusform>%n autres évènements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgendaTileModel</name>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Évènement</translation>
    </message>
</context>
<context>
    <name>AgendaView</name>
    <message>
        <source>Open Calendar App</source>
        <translation>Ouvrir l&apos;application d&apos;agenda</translation>
    </message>
</context>
<context>
    <name>AgendaWidget</name>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda du jour</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Plus rien aujourd&apos;hui</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>What&apos;s left today. Click to open your calendar app.</source>
        <translation>Ce qu&apos;il reste aujourd&apos;hui. Cliquez pour ouvrir votre application d&apos;agenda.</translation>
    </message>
</context>
<context>
    <name>AirPodsWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>ApertiumTranslator</name>
    <message>
        <source>The translation engine failed.</source>
        <translation>Le moteur de traduction a échoué.</translation>
    </message>
    <message>
        <source>No language pair is installed for this target language: %1.</source>
        <extracomment>%1 is a language&apos;s name, as in “English”.</extracomment>
        <translation>Aucune paire de langues n&apos;est installée pour cette langue cible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No language pair %1 → %2 is installed.</source>
        <extracomment>%1 and %2 are language names, as in “English → German”.</extracomment>
        <translation>Aucune paire de langues %1 → %2 n&apos;est installée.</translation>
    </message>
    <message>
        <source>The language of the text wasn&apos;t recognized.</source>
        <translation>La langue du texte n&apos;a pas été reconnue.</translation>
    </message>
</context>
<context>
    <name>AppActions</name>
    <message>
        <source>%1 is not on the bar, so its panel cannot open. Add it to the bar in Settings, under Widgets.</source>
        <extracomment>%1 is a widget&apos;s name, such as Quick Send or Ask</extracomment>
        <translation>Le widget «&#xa0;%1&#xa0;» n&apos;est pas sur la barre, son panneau ne peut donc pas s&apos;ouvrir. Ajoutez-le à la barre dans Paramètres, sur la page Widgets.</translation>
    </message>
</context>
<context>
    <name>AppIconButton</name>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Remove from Tamsel</source>
        <translation>Retirer de Tamsel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Tamsel is updated together with your system&apos;s packages.</source>
        <translation>Tamsel est mis à jour avec les paquets de votre système.</translation>
    </message>
    <message>
        <source>Use your system&apos;s software updates to get the latest version.</source>
        <translation>Utilisez les mises à jour logicielles de votre système pour obtenir la dernière version.</translation>
    </message>
</context>
<context>
    <name>AppUsageTracker</name>
    <message>
        <source>Active %1</source>
        <extracomment>%1 is a duration, such as “2 h 5 min”.</extracomment>
        <translation>Active %1</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n times</source>
        <translation>
            <numerusform>Ouverte %n fois</numerusform>
            <numerusform>Ouverte %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Last used %1</source>
        <extracomment>%1 is a relative time, such as “2 days ago”.</extracomment>
        <translation>Dernière utilisation %1</translation>
    </message>
</context>
<context>
    <name>AppVolumes</name>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Color and size</source>
        <translation>Couleur et taille</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d&apos;accentuation</translation>
    </message>
    <message>
        <source>Tint widgets with the accent color</source>
        <translation>Teinter les widgets avec la couleur d&apos;accentuation</translation>
    </message>
    <message>
        <source>The calendar day, charts, the water glass, gauges and widget icons use your accent color. Gains and losses stay green and red.</source>
        <translation>Le jour du calendrier, les graphiques, le verre d&apos;eau, les jauges et les icônes des widgets prennent votre couleur d&apos;accentuation. Les hausses et les baisses restent vertes et rouges.</translation>
    </message>
    <message>
        <source>Tint the whole bar with the accent color</source>
        <translation>Teinter toute la barre avec la couleur d&apos;accentuation</translation>
    </message>
    <message>
        <source>The bar&apos;s background takes your accent color: a deep shade on Dark, a pale one on Light, tinted glass on Glass and Liquid Glass.</source>
        <translation>Le fond de la barre prend votre couleur d&apos;accentuation&#xa0;: une teinte soutenue en Sombre, pâle en Clair, du verre teinté en Verre et Verre liquide.</translation>
    </message>
    <message>
        <source>When widgets don&apos;t fit</source>
        <translation>Quand les widgets ne tiennent pas</translation>
    </message>
    <message>
        <source>The bar gets smaller so every widget fits on the screen.</source>
        <translation>La barre rétrécit pour que tous les widgets tiennent à l&apos;écran.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Resizes the bar&apos;s box; you can also drag its edges</source>
        <translation>Redimensionne la barre&#xa0;; vous pouvez aussi faire glisser ses bords</translation>
    </message>
    <message>
        <source>At the largest size the bar fills the width of its screen</source>
        <translation>À la taille maximale, la barre occupe toute la largeur de son écran</translation>
    </message>
    <message>
        <source>The bar keeps its size; scroll through the extra widgets with the touchpad or mouse wheel. With the position “Free — drag and resize”, the widgets always shrink to fit its box.</source>
        <translation>La barre garde sa taille&#xa0;; faites défiler les widgets en trop avec le pavé tactile ou la molette. Avec la position «&#xa0;Libre — déplacer et redimensionner&#xa0;», les widgets rétrécissent toujours pour tenir dans son cadre.</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Your most-used apps</source>
        <translation>Vos applications les plus utilisées</translation>
    </message>
    <message>
        <source>Based on how often you open each app and how long you use it. Stays on this computer.</source>
        <translation>D&apos;après la fréquence d&apos;ouverture de chaque application et sa durée d&apos;utilisation. Reste sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>AppsSettings</name>
    <message>
        <source>You can also drop apps onto the widget.</source>
        <translation>Vous pouvez aussi déposer des applications sur le widget.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Ajouter des applications…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Suggested — your most-used apps</source>
        <translation>Suggestions — vos applications les plus utilisées</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
</context>
<context>
    <name>AppsWidget</name>
    <message>
        <source>Drop apps here</source>
        <translation>Déposez des applications ici</translation>
    </message>
    <message>
        <source>Add your most-used apps</source>
        <translation>Ajoutez vos applications favorites</translation>
    </message>
</context>
<context>
    <name>AsciiTable</name>
    <message>
        <source>Click a row to copy the character.</source>
        <translation>Cliquez sur une ligne pour copier le caractère.</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1 is the character or code that was copied, such as “0x7E”.</extracomment>
        <translation>%1 copié</translation>
    </message>
</context>
<context>
    <name>AsciiTableView</name>
    <message>
        <source>ASCII Table</source>
        <translation>Table ASCII</translation>
    </message>
    <message>
        <source>Control characters</source>
        <translation>Caractères de contrôle</translation>
    </message>
    <message>
        <source>Search: tilde, bracket, 7E, 126…</source>
        <translation>Rechercher&#xa0;: tilde, crochet, 7E, 126…</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Car.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>AsciiWidget</name>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Symbols &amp; codes</source>
        <translation>Symboles et codes</translation>
    </message>
    <message>
        <source>Every ASCII character with its decimal, hex, octal and HTML code</source>
        <translation>Chaque caractère ASCII avec ses codes décimal, hexadécimal, octal et HTML</translation>
    </message>
</context>
<context>
    <name>AskAssistant</name>
    <message>
        <source>Ask needs an on-device language model, and none is installed.</source>
        <translation>Demander nécessite un modèle de langage local, et aucun n&apos;est installé.</translation>
    </message>
    <message>
        <source>This computer can&apos;t run the on-device language model.</source>
        <translation>Cet ordinateur ne peut pas exécuter le modèle de langage local.</translation>
    </message>
    <message>
        <source>Turn on the on-device language model in its settings to use Ask.</source>
        <translation>Activez le modèle de langage local dans ses paramètres pour utiliser Demander.</translation>
    </message>
    <message>
        <source>The on-device language model is still getting ready. Try again in a little while.</source>
        <translation>Le modèle de langage local est encore en préparation. Réessayez dans un moment.</translation>
    </message>
    <message>
        <source>The on-device language model isn&apos;t available right now.</source>
        <translation>Le modèle de langage local n&apos;est pas disponible pour le moment.</translation>
    </message>
    <message>
        <source>Ask isn&apos;t available.</source>
        <translation>Demander n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t answer that: %1</source>
        <extracomment>%1 is an error message, a whole sentence.</extracomment>
        <translation>Désolé, je n&apos;ai pas pu répondre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AskView</name>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Demandez ce que vous voulez…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nouvelle discussion</translation>
    </message>
</context>
<context>
    <name>AskWidget</name>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>On-device AI</source>
        <translation>IA locale</translation>
    </message>
    <message>
        <source>Ask an on-device AI · nothing leaves this computer</source>
        <translation>Interroger une IA locale · rien ne quitte cet ordinateur</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Built-in</source>
        <translation>Intégré</translation>
    </message>
</context>
<context>
    <name>AudioOutputWidget</name>
    <message>
        <source>Volume of Spotify and your music player, separate from the system volume</source>
        <translation>Volume de Spotify et de votre lecteur de musique, séparé du volume du système</translation>
    </message>
    <message>
        <source>Play sound on %1</source>
        <extracomment>%1 is the name of a sound output device, such as “Headphones”.</extracomment>
        <translation>Lire le son sur %1</translation>
    </message>
</context>
<context>
    <name>AudioOutputs</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Aucun serveur de son</translation>
    </message>
</context>
<context>
    <name>BarContextMenu</name>
    <message>
        <source>Add Widgets…</source>
        <translation>Ajouter des widgets…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Hide Tamsel</source>
        <translation>Masquer Tamsel</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Quitter Tamsel</translation>
    </message>
</context>
<context>
    <name>BatteryHealth</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Révision conseillée</translation>
    </message>
</context>
<context>
    <name>BatteryHealthModel</name>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cycle</numerusform>
            <numerusform>%n cycles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatteryHealthWidget</name>
    <message>
        <source>No battery in this computer</source>
        <translation>Pas de batterie</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Capacity left compared with a new battery, and charge cycles. Click for power settings.</source>
        <translation>Capacité restante par rapport à une batterie neuve, et cycles de charge. Cliquez pour les paramètres d&apos;alimentation.</translation>
    </message>
</context>
<context>
    <name>BirthdayEditor</name>
    <message>
        <source>Your Year</source>
        <translation>Votre année</translation>
    </message>
    <message>
        <source>Your year starts on your birthday. Each dot is a week since then.</source>
        <translation>Votre année commence à votre anniversaire. Chaque point est une semaine depuis.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>BookmarksEditor</name>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>The first 5 appear in the widget.</source>
        <translation>Les 5 premiers apparaissent dans le widget.</translation>
    </message>
</context>
<context>
    <name>BookmarksModel</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>BookmarksWidget</name>
    <message>
        <source>Add bookmarks</source>
        <translation>Ajouter des signets</translation>
    </message>
    <message>
        <source>Edit bookmarks</source>
        <translation>Modifier les signets</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Today&apos;s events · click for the agenda</source>
        <translation>Évènements du jour · cliquez pour l&apos;agenda</translation>
    </message>
</context>
<context>
    <name>CalendarWidgetModel</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>No more events</source>
        <translation>Aucun autre évènement</translation>
    </message>
    <message>
        <source>for today</source>
        <translation>pour aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 · in %2 min</source>
        <extracomment>%1 is the event&apos;s start time, %2 a number of minutes until it starts.</extracomment>
        <translation>%1 · dans %2 min</translation>
    </message>
    <message>
        <source>Now · until %1</source>
        <extracomment>%1 is the time the event ends.</extracomment>
        <translation>Maintenant · jusqu&apos;à %1</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copied text appears here.</source>
        <translation>Le texte copié apparaît ici.</translation>
    </message>
</context>
<context>
    <name>ClipboardWidget</name>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Rien de copié pour l&apos;instant</translation>
    </message>
    <message>
        <source>Click to see recent copies · click an item to copy it again</source>
        <translation>Cliquez pour voir les copies récentes · cliquez sur un élément pour le recopier</translation>
    </message>
</context>
<context>
    <name>ColorDetailView</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color format&apos;s name, such as HEX or RGB.</extracomment>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Supprimer la couleur</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Pick a color anywhere on screen; its hex code is copied</source>
        <translation>Prélevez une couleur n&apos;importe où à l&apos;écran&#xa0;; son code hexadécimal est copié</translation>
    </message>
    <message>
        <source>Color picking isn&apos;t available on this desktop</source>
        <translation>La pipette n&apos;est pas disponible sur ce bureau</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Prélever une couleur</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>%1 · click for details</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>%1 · cliquez pour les détails</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is a color&apos;s hex code, such as #3A7BD5.</extracomment>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Supprimer la couleur</translation>
    </message>
    <message>
        <source>Delete this color</source>
        <translation>Supprimer cette couleur</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Favorite Contact</source>
        <translation>Contact favori</translation>
    </message>
    <message>
        <source>Tamsel can&apos;t read your contacts. Add them to your desktop&apos;s address book (Contacts), or put vCard files in ~/.local/share/contacts.</source>
        <translation>Tamsel ne peut pas lire vos contacts. Ajoutez-les au carnet d&apos;adresses de votre bureau (Contacts) ou placez des fichiers vCard dans ~/.local/share/contacts.</translation>
    </message>
    <message>
        <source>Name, phone or email</source>
        <translation>Nom, téléphone ou e-mail</translation>
    </message>
</context>
<context>
    <name>ContactWidget</name>
    <message>
        <source>Call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Call: %1”.</extracomment>
        <translation>Appeler %1</translation>
    </message>
    <message>
        <source>Video call %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Video call: %1”.</extracomment>
        <translation>Appel vidéo à %1</translation>
    </message>
    <message>
        <source>Message %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Message: %1”.</extracomment>
        <translation>Message à %1</translation>
    </message>
    <message>
        <source>Email %1</source>
        <extracomment>%1 is a person&apos;s name; where a name after the verb would need another case, set it apart, as in “Email: %1”.</extracomment>
        <translation>E-mail à %1</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Contact favori</translation>
    </message>
    <message>
        <source>Choose someone</source>
        <translation>Choisissez quelqu&apos;un</translation>
    </message>
    <message>
        <source>Choose Contact…</source>
        <translation>Choisir un contact…</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>Retirer le contact</translation>
    </message>
</context>
<context>
    <name>ConverterModel</name>
    <message>
        <source>Currency &amp; units</source>
        <translation>Devises et unités</translation>
    </message>
    <message>
        <source>1 %1 = %2 %3</source>
        <translation>1 %1 = %2 %3</translation>
    </message>
    <message>
        <source>Loading rate…</source>
        <translation>Chargement du taux…</translation>
    </message>
</context>
<context>
    <name>ConverterView</name>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>European Central Bank rates via Frankfurter</source>
        <translation>Taux de la Banque centrale européenne via Frankfurter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>ConverterWidget</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Convert currencies and units</source>
        <translation>Convertir devises et unités</translation>
    </message>
</context>
<context>
    <name>CountdownEditor</name>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>What are you counting down to?</source>
        <translation>Vous comptez les jours jusqu&apos;à quoi&#xa0;?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Clear Countdown</source>
        <translation>Effacer le compte à rebours</translation>
    </message>
</context>
<context>
    <name>CountdownModel</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>il y a 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Today!</source>
        <translation>Aujourd&apos;hui&#xa0;!</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Summer vacation</source>
        <translation>Vacances d&apos;été</translation>
    </message>
</context>
<context>
    <name>CountdownWidget</name>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation>Choisissez une date</translation>
    </message>
    <message>
        <source>Days left until something you&apos;re looking forward to</source>
        <translation>Les jours qui vous séparent d&apos;un moment attendu</translation>
    </message>
</context>
<context>
    <name>CryptoService</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>CryptoWidget</name>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Top 5 cryptocurrencies · click for details</source>
        <translation>Top 5 des cryptomonnaies · cliquez pour les détails</translation>
    </message>
</context>
<context>
    <name>CryptoWidgetModel</name>
    <message>
        <source>Crypto Top 5 · %1</source>
        <extracomment>%1 is the ranking&apos;s name, such as “Market cap”.</extracomment>
        <translation>Crypto Top 5 · %1</translation>
    </message>
    <message>
        <source>Powered by CoinGecko · USD</source>
        <translation>Données CoinGecko · USD</translation>
    </message>
    <message>
        <source>Market data: %1 Exchange · USD</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Données de marché&#xa0;: %1 Exchange · USD</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>DateWidget</name>
    <message>
        <source>Today — click to open your calendar app</source>
        <translation>Aujourd&apos;hui — cliquez pour ouvrir votre application d&apos;agenda</translation>
    </message>
</context>
<context>
    <name>DayPlanModel</name>
    <message>
        <source>Event</source>
        <translation>Évènement</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Nothing planned today</source>
        <translation>Rien de prévu aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminé pour aujourd&apos;hui</translation>
    </message>
    <message>
        <source>1 event</source>
        <translation>1 évènement</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n évènement</numerusform>
            <numerusform>%n évènements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayPlanWidget</name>
    <message>
        <source>Day Plan</source>
        <translation>Programme du jour</translation>
    </message>
    <message>
        <source>Your day — click for the full agenda</source>
        <translation>Votre journée — cliquez pour l&apos;agenda complet</translation>
    </message>
</context>
<context>
    <name>Deliveries</name>
    <message>
        <source>Waiting for the first update</source>
        <translation>En attente de la première mise à jour</translation>
    </message>
    <message>
        <source>Tracking numbers</source>
        <translation>Numéros de suivi</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>prévu %1</translation>
    </message>
</context>
<context>
    <name>DeliveriesModel</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Set up tracking</source>
        <translation>Configurer le suivi</translation>
    </message>
    <message>
        <source>Add your Parcel key</source>
        <translation>Ajoutez votre clé Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Aucune livraison en cours</translation>
    </message>
    <message>
        <source>Add a tracking number</source>
        <translation>Ajoutez un numéro de suivi</translation>
    </message>
    <message>
        <source>Add your 17TRACK key</source>
        <translation>Ajoutez votre clé 17TRACK</translation>
    </message>
    <message>
        <source>No deliveries in Parcel.</source>
        <translation>Aucune livraison dans Parcel.</translation>
    </message>
    <message>
        <source>Add a tracking number to start.</source>
        <translation>Ajoutez un numéro de suivi pour commencer.</translation>
    </message>
    <message>
        <source>From Parcel · updated %1</source>
        <extracomment>%1 is the time of the last update, or “never”.</extracomment>
        <translation>Depuis Parcel · mis à jour %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>From 17TRACK · checked every 30 minutes</source>
        <translation>Depuis 17TRACK · vérifié toutes les 30 minutes</translation>
    </message>
    <message>
        <source>Click a delivery, then Open Tracking to see it on the carrier&apos;s site</source>
        <translation>Cliquez sur une livraison, puis sur Ouvrir le suivi pour la voir sur le site du transporteur</translation>
    </message>
</context>
<context>
    <name>DeliveriesPanel</name>
    <message>
        <source>Deliveries</source>
        <translation>Livraisons</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>DeliveriesWidget</name>
    <message>
        <source>Deliveries</source>
        <translation>Livraisons</translation>
    </message>
    <message>
        <source>Your deliveries — click to see them all or add one</source>
        <translation>Vos livraisons — cliquez pour toutes les voir ou en ajouter une</translation>
    </message>
</context>
<context>
    <name>DeliveryDetail</name>
    <message>
        <source>Copy tracking number</source>
        <translation>Copier le numéro de suivi</translation>
    </message>
    <message>
        <source>Open Tracking</source>
        <translation>Ouvrir le suivi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Team standup</source>
        <translation>Point d&apos;équipe</translation>
    </message>
    <message>
        <source>Client call</source>
        <translation>Appel client</translation>
    </message>
    <message>
        <source>Gym</source>
        <translation>Salle de sport</translation>
    </message>
    <message>
        <source>Dinner with friends</source>
        <translation>Dîner entre amis</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Dentiste</translation>
    </message>
    <message>
        <source>Flight to Rome</source>
        <translation>Vol pour Rome</translation>
    </message>
    <message>
        <source>Linate Airport</source>
        <translation>Aéroport de Linate</translation>
    </message>
    <message>
        <source>Product launch</source>
        <translation>Lancement produit</translation>
    </message>
    <message>
        <source>Send the invoice</source>
        <translation>Envoyer la facture</translation>
    </message>
    <message>
        <source>Call the bank</source>
        <translation>Appeler la banque</translation>
    </message>
    <message>
        <source>Buy flowers</source>
        <translation>Acheter des fleurs</translation>
    </message>
    <message>
        <source>Renew passport</source>
        <translation>Renouveler le passeport</translation>
    </message>
</context>
<context>
    <name>DevTools</name>
    <message>
        <source>Type a number of seconds</source>
        <translation>Saisissez un nombre de secondes</translation>
    </message>
</context>
<context>
    <name>DevToolsPanel</name>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>New UUID</source>
        <translation>Nouvel UUID</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Décoder</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Unix seconds; empty means now</source>
        <translation>Secondes Unix&#xa0;; vide = maintenant</translation>
    </message>
</context>
<context>
    <name>DevToolsPanelModel</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Heure Unix</translation>
    </message>
    <message>
        <source>Not valid Base64</source>
        <translation>Base64 non valide</translation>
    </message>
    <message>
        <source>Not valid JSON</source>
        <translation>JSON non valide</translation>
    </message>
</context>
<context>
    <name>DevToolsWidget</name>
    <message>
        <source>Dev Tools</source>
        <translation>Outils de dév</translation>
    </message>
    <message>
        <source>UUID, hash, Base64…</source>
        <translation>UUID, hachage, Base64…</translation>
    </message>
    <message>
        <source>Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline</source>
        <translation>Générer des UUID et des mots de passe, encoder en Base64, hacher, formater du JSON et convertir des horodatages · fonctionne hors ligne</translation>
    </message>
</context>
<context>
    <name>DevicesDetailView</name>
    <message>
        <source>Device Batteries</source>
        <translation>Batteries des appareils</translation>
    </message>
    <message>
        <source>How to set up</source>
        <translation>Comment configurer</translation>
    </message>
    <message>
        <source>&lt;b&gt;iPhone, iPad and Apple Watch:&lt;/b&gt; connect the iPhone to this computer with a cable once and tap “Trust”. Phones that usbmuxd also finds on the network are read over Wi-Fi as well.</source>
        <translation>&lt;b&gt;iPhone, iPad et Apple Watch&#xa0;:&lt;/b&gt; branchez une fois l&apos;iPhone à cet ordinateur avec un câble et touchez «&#xa0;Se fier&#xa0;». Les téléphones que usbmuxd trouve aussi sur le réseau sont également lus en Wi-Fi.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Tamsel reads it, and the Apple Watch paired with it, every 2 minutes while it answers over the cable or Wi-Fi. iPhones off the charger often stop answering over Wi-Fi; Tamsel then shows the last level it read, grayed out, with when it was read.</source>
        <translation>Tamsel le lit, ainsi que l&apos;Apple Watch jumelée, toutes les 2 minutes tant qu&apos;il répond par câble ou en Wi-Fi. Un iPhone qui ne charge pas cesse souvent de répondre en Wi-Fi&#xa0;; Tamsel affiche alors le dernier niveau lu, grisé, avec l&apos;heure de lecture.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headphones, mice and keyboards&lt;/b&gt; show up by themselves while connected over Bluetooth, if they report their battery level.</source>
        <translation>&lt;b&gt;Casques, souris et claviers&lt;/b&gt; apparaissent d&apos;eux-mêmes lorsqu&apos;ils sont connectés en Bluetooth, s&apos;ils indiquent leur niveau de batterie.</translation>
    </message>
</context>
<context>
    <name>DevicesRules</name>
    <message>
        <source>%1 · %2% when last read, %3</source>
        <extracomment>%1 is a device&apos;s name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.</extracomment>
        <translation>%1 · %2&#xa0;% à la dernière lecture, %3</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Mis à jour %1</translation>
    </message>
    <message>
        <source>Not connected · last read %1</source>
        <extracomment>%1 is a relative time, such as “5 minutes ago”.</extracomment>
        <translation>Non connecté · dernière lecture %1</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Click to set up</source>
        <translation>Cliquez pour configurer</translation>
    </message>
</context>
<context>
    <name>DotProgressModel</name>
    <message>
        <source>Week %1 of 52</source>
        <extracomment>%1 is the week&apos;s number in the year.</extracomment>
        <translation>Semaine %1 sur 52</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <extracomment>%1 is the day&apos;s number in the month, %2 how many days the month has.</extracomment>
        <translation>Jour %1 sur %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Hour %1 of 24</source>
        <extracomment>%1 is the hour&apos;s number in the day.</extracomment>
        <translation>Heure %1 sur 24</translation>
    </message>
    <message>
        <source>Your year · %1</source>
        <extracomment>%1 is the user&apos;s age in years, a bare number.</extracomment>
        <translation>Votre année · %1</translation>
    </message>
    <message>
        <source>Week %1 of your year · Happy birthday!</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday.</extracomment>
        <translation>Semaine %1 de votre année · Joyeux anniversaire&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Week %1 of your year · %n days to your birthday</source>
        <extracomment>%1 is the week&apos;s number since the user&apos;s last birthday; %n the days until the next one.</extracomment>
        <translation>
            <numerusform>Semaine %1 de votre année · anniversaire dans %n jour</numerusform>
            <numerusform>Semaine %1 de votre année · anniversaire dans %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadsWidget</name>
    <message>
        <source>Open Downloads</source>
        <translation>Ouvrir Téléchargements</translation>
    </message>
    <message>
        <source>No downloads</source>
        <translation>Aucun téléchargement</translation>
    </message>
</context>
<context>
    <name>DrinkLog</name>
    <message>
        <source>Beer</source>
        <translation>Bière</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Vin</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Spiritueux</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 of %2 this week</source>
        <extracomment>%1 is the number of drinks this week, %2 the weekly limit.</extracomment>
        <translation>%1 sur %2 cette semaine</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>%1 cette semaine</translation>
    </message>
    <message>
        <source>Weekly limit: none</source>
        <translation>Limite hebdomadaire&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Weekly limit: %1</source>
        <extracomment>%1 is a number of drinks.</extracomment>
        <translation>Limite hebdomadaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Log a drink (%1)</source>
        <extracomment>%1 is a kind of drink, such as “Beer”.</extracomment>
        <translation>Noter une boisson (%1)</translation>
    </message>
</context>
<context>
    <name>DrinksPanel</name>
    <message>
        <source>Drinks</source>
        <translation>Boissons</translation>
    </message>
    <message>
        <source>One drink is a beer, a glass of wine, a shot or a cocktail. Your log stays on this computer.</source>
        <translation>Une boisson, c&apos;est une bière, un verre de vin, un shot ou un cocktail. Votre journal reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DrinksWidget</name>
    <message>
        <source>Remove Last Drink</source>
        <translation>Retirer la dernière boisson</translation>
    </message>
    <message>
        <source>Drinks you log today and this week · click for the week and your limit</source>
        <translation>Boissons notées aujourd&apos;hui et cette semaine · cliquez pour la semaine et votre limite</translation>
    </message>
</context>
<context>
    <name>EditableTile</name>
    <message>
        <source>Drag to move it</source>
        <translation>Faites glisser pour le déplacer</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Retirer de la barre</translation>
    </message>
</context>
<context>
    <name>EmojiEditor</name>
    <message>
        <source>Favorite Emoji</source>
        <translation>Émojis favoris</translation>
    </message>
    <message>
        <source>Type or paste emoji</source>
        <translation>Saisissez ou collez des émojis</translation>
    </message>
    <message>
        <source>The first 9 appear in the widget. Click one there to copy it.</source>
        <translation>Les 9 premiers apparaissent dans le widget. Cliquez sur l&apos;un d&apos;eux pour le copier.</translation>
    </message>
    <message>
        <source>Character Map…</source>
        <translation>Table des caractères…</translation>
    </message>
</context>
<context>
    <name>EmojiWidget</name>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is an emoji character.</extracomment>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Edit your favorite emoji</source>
        <translation>Modifier vos émojis favoris</translation>
    </message>
</context>
<context>
    <name>EventKitService</name>
    <message>
        <source>No calendar found</source>
        <extracomment>Neither the calendar server nor a calendar folder was found.</extracomment>
        <translation>Aucun agenda trouvé</translation>
    </message>
    <message>
        <source>Calendar can&apos;t be read</source>
        <extracomment>The calendar server refused, or the calendar folder is unreadable.</extracomment>
        <translation>Impossible de lire l&apos;agenda</translation>
    </message>
    <message>
        <source>Click to look again</source>
        <extracomment>A click searches for the calendar server and the calendar folder again.</extracomment>
        <translation>Cliquez pour chercher à nouveau</translation>
    </message>
    <message>
        <source>Click to open your calendar app</source>
        <extracomment>A click opens the desktop&apos;s default calendar program, where calendars are set up.</extracomment>
        <translation>Cliquez pour ouvrir votre application d&apos;agenda</translation>
    </message>
</context>
<context>
    <name>FileIconButton</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Retirer de l&apos;étagère</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Type at least 2 letters.</source>
        <translation>Saisissez au moins 2 lettres.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Aucun fichier trouvé.</translation>
    </message>
</context>
<context>
    <name>FileSearchPanel</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Click to open · Ctrl+click to show in its folder</source>
        <translation>Cliquez pour ouvrir · Ctrl+clic pour l&apos;afficher dans son dossier</translation>
    </message>
</context>
<context>
    <name>FileSearchWidget</name>
    <message>
        <source>Find files…</source>
        <translation>Rechercher des fichiers…</translation>
    </message>
    <message>
        <source>Find files by name in your home folder</source>
        <translation>Rechercher des fichiers par nom dans votre dossier personnel</translation>
    </message>
</context>
<context>
    <name>FileShelfWidget</name>
    <message>
        <source>Clear Shelf</source>
        <translation>Vider l&apos;étagère</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Étagère à fichiers</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Déposez des fichiers ici</translation>
    </message>
    <message>
        <source>Drop files to keep them handy · drag them out to use them</source>
        <translation>Déposez des fichiers pour les garder sous la main · faites-les glisser dehors pour les utiliser</translation>
    </message>
</context>
<context>
    <name>FocusDurationView</name>
    <message>
        <source>Focus length</source>
        <translation>Durée de concentration</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Do Not Disturb turns on while the timer runs</source>
        <translation>Ne pas déranger s&apos;active pendant le minuteur</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>FocusTimerModel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>FocusTimerWidget</name>
    <message>
        <source>Start or pause</source>
        <translation>Démarrer ou mettre en pause</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Régler la durée</translation>
    </message>
    <message>
        <source>Choose how long to focus</source>
        <translation>Choisissez la durée de concentration</translation>
    </message>
</context>
<context>
    <name>FreeformHandles</name>
    <message>
        <source>Drag to move · drag an edge or corner to resize</source>
        <translation>Faites glisser pour déplacer · tirez un bord ou un coin pour redimensionner</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launch Tamsel at login</source>
        <translation>Lancer Tamsel à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Tamsel starts in the tray and shows the bar when you sign in.</source>
        <translation>Tamsel démarre dans la zone de notification et affiche la barre à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Icône dans la zone de notification</translation>
    </message>
    <message>
        <source>When it&apos;s hidden, right-click the bar to open Settings.</source>
        <translation>Si elle est masquée, faites un clic droit sur la barre pour ouvrir les paramètres.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System Default follows the language set for your desktop in its settings (Region &amp; Language).</source>
        <translation>«&#xa0;Langue du système&#xa0;» suit la langue choisie pour votre bureau dans ses paramètres (Région et langue).</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>When you set the dock to hide automatically in your desktop&apos;s settings, the bar moves to the bottom edge; when you turn that off, it goes back where it was.</source>
        <translation>Si vous masquez automatiquement le dock dans les paramètres du bureau, la barre passe en bas de l&apos;écran&#xa0;; si vous désactivez cette option, elle revient à sa place.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Drag the bar to any screen.</source>
        <translation>Faites glisser la barre sur n&apos;importe quel écran.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Moniteur principal</translation>
    </message>
    <message>
        <source>Hide automatically</source>
        <translation>Masquer automatiquement</translation>
    </message>
    <message>
        <source>The bar appears when the mouse touches its screen edge.</source>
        <translation>La barre apparaît quand la souris touche le bord de l&apos;écran.</translation>
    </message>
    <message>
        <source>Automatic width</source>
        <translation>Largeur automatique</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Largeur de la barre</translation>
    </message>
    <message>
        <source>Restart Tamsel to change the language?</source>
        <translation>Redémarrer Tamsel pour changer de langue&#xa0;?</translation>
    </message>
    <message>
        <source>Tamsel switches to the new language the next time it opens.</source>
        <translation>Tamsel passera à la nouvelle langue à sa prochaine ouverture.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Through the desktop&apos;s shortcuts portal</source>
        <translation>Par le portail de raccourcis du bureau</translation>
    </message>
    <message>
        <source>Through X11 key grabs</source>
        <translation>Par la capture de touches X11</translation>
    </message>
    <message>
        <source>This desktop lets no program set global keys. In its own keyboard shortcut settings, bind keys to the commands tamsel --toggle-bar, tamsel --show-quick-send and tamsel --show-ask.</source>
        <translation>Ce bureau ne permet à aucun programme de définir des touches globales. Dans ses propres paramètres de raccourcis clavier, associez des touches aux commandes tamsel --toggle-bar, tamsel --show-quick-send et tamsel --show-ask.</translation>
    </message>
    <message>
        <source>Take the dock&apos;s place when it hides</source>
        <translation>Prendre la place du dock quand il se masque</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcut dialog was cancelled or refused, so the keys are not set. Turn Keyboard shortcuts off and on to be asked again.</source>
        <translation>La boîte de dialogue des raccourcis du bureau a été annulée ou refusée, les touches ne sont donc pas définies. Désactivez puis réactivez «&#xa0;Raccourcis clavier&#xa0;» pour qu&apos;elle s&apos;affiche à nouveau.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts portal did not set the keys. Turn Keyboard shortcuts off and on to try again.</source>
        <translation>Le portail de raccourcis du bureau n&apos;a pas défini les touches. Désactivez puis réactivez «&#xa0;Raccourcis clavier&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>Alt+Super+L shows or hides the bar · Alt+Super+M opens a quick message · Alt+Super+I opens Ask</source>
        <translation>Alt+Super+L affiche ou masque la barre · Alt+Super+M ouvre un message rapide · Alt+Super+I ouvre «&#xa0;Demander&#xa0;»</translation>
    </message>
</context>
<context>
    <name>HabitsEditor</name>
    <message>
        <source>Habits</source>
        <translation>Habitudes</translation>
    </message>
    <message>
        <source>New habit, e.g. Read 20 minutes</source>
        <translation>Nouvelle habitude, ex. Lire 20 minutes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>The first 3 appear in the widget, with the last 7 days. Click today&apos;s dot when you&apos;ve done it.</source>
        <translation>Les 3 premières apparaissent dans le widget, avec les 7 derniers jours. Cliquez sur le point du jour une fois fait.</translation>
    </message>
</context>
<context>
    <name>HabitsModel</name>
    <message>
        <source>Read 20 minutes</source>
        <translation>Lire 20 minutes</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>Marcher</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>S&apos;étirer</translation>
    </message>
    <message>
        <source>Today — click to mark done</source>
        <translation>Aujourd&apos;hui — cliquez pour cocher</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsWidget</name>
    <message>
        <source>Edit Habits…</source>
        <translation>Modifier les habitudes…</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Habitudes</translation>
    </message>
    <message>
        <source>Add a habit</source>
        <translation>Ajoutez une habitude</translation>
    </message>
</context>
<context>
    <name>Headphones</name>
    <message>
        <source>Disconnecting…</source>
        <translation>Déconnexion…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>No headphones paired</source>
        <translation>Aucun casque associé</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>HintTile</name>
    <message>
        <source>Right-click → Settings to add widgets</source>
        <translation>Clic droit → Paramètres pour ajouter des widgets</translation>
    </message>
</context>
<context>
    <name>HolidayPanel</name>
    <message>
        <source>Public holidays · %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Jours fériés · %1</translation>
    </message>
    <message>
        <source>Holidays from Nager.Date, for the region set in your system&apos;s language and region settings.</source>
        <translation>Jours fériés de Nager.Date, pour la région définie dans les paramètres de langue et région du système.</translation>
    </message>
</context>
<context>
    <name>HolidayService</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message numerus="yes">
        <source>In %n days · %1</source>
        <extracomment>%1 is the holiday&apos;s date, such as “Mon 6 May”; %n the days until it.</extracomment>
        <translation>
            <numerusform>Dans %n jour · %1</numerusform>
            <numerusform>Dans %n jours · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No holidays listed: %1</source>
        <extracomment>%1 is a country&apos;s name.</extracomment>
        <translation>Aucun jour férié connu (%1)</translation>
    </message>
</context>
<context>
    <name>HolidayWidget</name>
    <message>
        <source>The next public holiday where you live · click for the next ones</source>
        <translation>Le prochain jour férié chez vous · cliquez pour les suivants</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Show or hide the bar</source>
        <translation>Afficher ou masquer la barre</translation>
    </message>
    <message>
        <source>Quick message</source>
        <translation>Message rapide</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
</context>
<context>
    <name>IPAddressPanel</name>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP publique</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP locale</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>IPAddressWidget</name>
    <message>
        <source>Your public IP and the country the internet sees · click for details</source>
        <translation>Votre IP publique et le pays vu par Internet · cliquez pour les détails</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>JoinButton</name>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Keep Awake: off</source>
        <translation>Rester éveillé&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>Awake until you stop it</source>
        <translation>Éveillé jusqu&apos;à l&apos;arrêt</translation>
    </message>
    <message>
        <source>Awake until %1</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Éveillé jusqu&apos;à %1</translation>
    </message>
</context>
<context>
    <name>KeepAwakeWidget</name>
    <message>
        <source>30m</source>
        <extracomment>A button: 30 minutes, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1h</source>
        <extracomment>A button: 1 hour, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2h</source>
        <extracomment>A button: 2 hours, written short with your language&apos;s own unit symbol.</extracomment>
        <translation>2 h</translation>
    </message>
    <message>
        <source>Keep the display from sleeping for a while</source>
        <translation>Empêcher l&apos;écran de se mettre en veille un moment</translation>
    </message>
</context>
<context>
    <name>KeySetup</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>KeySetupModel</name>
    <message>
        <source>Connect Parcel</source>
        <translation>Connecter Parcel</translation>
    </message>
    <message>
        <source>Connect 17TRACK</source>
        <translation>Connecter 17TRACK</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Clé d&apos;API Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Clé d&apos;API 17TRACK</translation>
    </message>
    <message>
        <source>Get your key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Obtenez votre clé sur %1</translation>
    </message>
    <message>
        <source>Get a free key at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Obtenez une clé gratuite sur %1</translation>
    </message>
    <message>
        <source>Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.</source>
        <translation>Nécessite Parcel Premium. La clé reste dans votre trousseau et n&apos;est envoyée qu&apos;à Parcel.</translation>
    </message>
    <message>
        <source>Sign up at %1, then copy the key from Settings → Security → Access Key. The key stays in your keyring and is sent only to 17TRACK.</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Inscrivez-vous sur %1, puis copiez la clé depuis Settings → Security → Access Key. La clé reste dans votre trousseau et n&apos;est envoyée qu&apos;à 17TRACK.</translation>
    </message>
</context>
<context>
    <name>LocalAILogs</name>
    <message>
        <source>Claude Code · session</source>
        <translation>Claude Code · session</translation>
    </message>
    <message numerus="yes">
        <source>%n replies · resets %1 · %2 today</source>
        <extracomment>%1 is the time the session&apos;s limit resets, %2 a number of tokens, such as “1.2M tok”.</extracomment>
        <translation>
            <numerusform>%n réponse · réinit. %1 · %2 aujourd&apos;hui</numerusform>
            <numerusform>%n réponses · réinit. %1 · %2 aujourd&apos;hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>No session in progress · %1 tokens today</source>
        <extracomment>%1 is a number of tokens, such as “1.2M”.</extracomment>
        <translation>Aucune session en cours · %1 jetons aujourd&apos;hui</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>resets %1</source>
        <extracomment>%1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.</extracomment>
        <translation>réinit. %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>réinitialisé</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>dans %1 h %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>%1 is a number of hours, the length of a usage-limit window, as in “Codex · 5h”.</extracomment>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>LocalConversation</name>
    <message>
        <source>The model server on this computer can&apos;t be reached.</source>
        <translation>Le serveur de modèle de cet ordinateur est injoignable.</translation>
    </message>
    <message>
        <source>The model server&apos;s answer can&apos;t be read.</source>
        <translation>La réponse du serveur de modèle est illisible.</translation>
    </message>
    <message>
        <source>The model server stopped answering.</source>
        <translation>Le serveur de modèle ne répond plus.</translation>
    </message>
    <message>
        <source>The model server answered with status %1.</source>
        <extracomment>%1 is an HTTP status number, such as 500.</extracomment>
        <translation>Le serveur de modèle a répondu avec le statut %1.</translation>
    </message>
</context>
<context>
    <name>MailCounter</name>
    <message>
        <source>Inbox zero</source>
        <translation>Boîte de réception vide</translation>
    </message>
    <message>
        <source>Counting…</source>
        <extracomment>The mail tile while it asks the mail program for its unread count.</extracomment>
        <translation>Comptage…</translation>
    </message>
    <message>
        <source>%1 is closed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 est fermé</translation>
    </message>
    <message>
        <source>%1 is open</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 est ouvert</translation>
    </message>
    <message>
        <source>No mailbox found</source>
        <translation>Aucune boîte aux lettres trouvée</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is the mail program&apos;s name (Evolution, Thunderbird, notmuch).</extracomment>
        <translation>%1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Can&apos;t count mail</source>
        <translation>Impossible de compter le courrier</translation>
    </message>
    <message numerus="yes">
        <source>%1 unread</source>
        <extracomment>%1 is the number of unread messages</extracomment>
        <translation>
            <numerusform>%1 non lu</numerusform>
            <numerusform>%1 non lus</numerusform>
        </translation>
    </message>
    <message>
        <source>The mail program is closed</source>
        <translation>Le client de messagerie est fermé</translation>
    </message>
    <message>
        <source>The mail program is open</source>
        <translation>Le client de messagerie est ouvert</translation>
    </message>
    <message>
        <source>No mail program is installed</source>
        <translation>Aucun client de messagerie n&apos;est installé</translation>
    </message>
    <message>
        <source>Unread messages can&apos;t be counted</source>
        <extracomment>Below &quot;Evolution is open&quot;: the program runs, but its unread messages can&apos;t be counted.</extracomment>
        <translation>Impossible de compter les messages non lus</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Mail</source>
        <translation>Courrier</translation>
    </message>
    <message>
        <source>Unread messages in your mail program&apos;s inbox. Click to open it.</source>
        <translation>Messages non lus dans la boîte de réception de votre client de messagerie. Cliquez pour l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <source>No data yet.</source>
        <translation>Pas encore de données.</translation>
    </message>
</context>
<context>
    <name>MarketQuote</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>MarketsSettings</name>
    <message>
        <source>Stocks</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Finnhub API key</source>
        <translation>Clé d&apos;API Finnhub</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>CoinGecko demo key (optional)</source>
        <translation>Clé de démo CoinGecko (facultative)</translation>
    </message>
    <message>
        <source>Only used for the market-cap ranking; a free CoinGecko demo key raises its rate limit.</source>
        <translation>Sert uniquement au classement par capitalisation&#xa0;; une clé de démo CoinGecko gratuite relève la limite de requêtes.</translation>
    </message>
    <message>
        <source>Prices are for information only and are not investment advice.</source>
        <translation>Les cours sont donnés à titre indicatif et ne constituent pas un conseil en investissement.</translation>
    </message>
    <message>
        <source>Stocks use your own free key, saved in your keyring.</source>
        <translation>Les actions utilisent votre propre clé gratuite, enregistrée dans votre trousseau.</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Crypto top 5</translation>
    </message>
</context>
<context>
    <name>MarketsSettingsModel</name>
    <message>
        <source>Get one at %1</source>
        <extracomment>%1 is a web site&apos;s address.</extracomment>
        <translation>Obtenez-en une sur %1</translation>
    </message>
</context>
<context>
    <name>MeetingLink</name>
    <message>
        <source>Join the meeting</source>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <source>Join on %1</source>
        <extracomment>%1 is the name of a video-meeting service, such as Zoom or Teams.</extracomment>
        <translation>Rejoindre via %1</translation>
    </message>
</context>
<context>
    <name>MeetingReminders</name>
    <message>
        <source>Upcoming event</source>
        <translation>Évènement à venir</translation>
    </message>
    <message>
        <source>Starts at %1 · Join on %2</source>
        <extracomment>%1 is the event&apos;s start time, %2 the name of a video-meeting service such as Zoom.</extracomment>
        <translation>Commence à %1 · Rejoindre via %2</translation>
    </message>
    <message>
        <source>Starts at %1</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Commence à %1</translation>
    </message>
    <message>
        <source>Starts at %1 · Join the meeting</source>
        <extracomment>%1 is the event&apos;s start time.</extracomment>
        <translation>Commence à %1 · Rejoindre la réunion</translation>
    </message>
</context>
<context>
    <name>MicMuteWidget</name>
    <message>
        <source>No sound server is running</source>
        <translation>Aucun serveur de son actif</translation>
    </message>
    <message>
        <source>Unmute the microphone</source>
        <translation>Réactiver le micro</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Coupé</translation>
    </message>
    <message>
        <source>On · %1%</source>
        <extracomment>%1 is the microphone&apos;s volume in percent.</extracomment>
        <translation>Actif · %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>MirroringModel</name>
    <message>
        <source>No display by cable</source>
        <translation>Aucun écran</translation>
    </message>
    <message>
        <source>1 display</source>
        <translation>1 écran</translation>
    </message>
    <message numerus="yes">
        <source>%n displays</source>
        <translation>
            <numerusform>%n écran</numerusform>
            <numerusform>%n écrans</numerusform>
        </translation>
    </message>
    <message>
        <source>Mirroring · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Recopie · %1</translation>
    </message>
    <message>
        <source>Extended · %1</source>
        <extracomment>%1 is how many displays are connected, as in “2 displays”.</extracomment>
        <translation>Étendu · %1</translation>
    </message>
    <message>
        <source>Can&apos;t switch: this desktop offers no display configuration service</source>
        <translation>Impossible de basculer&#xa0;: ce bureau n&apos;offre aucun service de configuration des écrans</translation>
    </message>
    <message>
        <source>Can&apos;t mirror: the displays share no resolution</source>
        <translation>Impossible de dupliquer&#xa0;: les écrans n&apos;ont aucune résolution en commun</translation>
    </message>
    <message>
        <source>The display configuration service did not answer</source>
        <translation>Le service de configuration des écrans n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>The display configuration service refused the change</source>
        <translation>Le service de configuration des écrans a refusé la modification</translation>
    </message>
</context>
<context>
    <name>MirroringWidget</name>
    <message>
        <source>Screen Mirroring</source>
        <translation>Recopie d&apos;écran</translation>
    </message>
    <message>
        <source>Extend the desktop again</source>
        <translation>Étendre à nouveau le bureau</translation>
    </message>
    <message>
        <source>Mirror this screen on the connected display</source>
        <translation>Recopier cet écran sur le moniteur branché</translation>
    </message>
    <message>
        <source>Mirror to a wireless display (Wi-Fi) in the display settings</source>
        <translation>Recopier sur un écran sans fil (Wi-Fi) dans les paramètres d&apos;affichage</translation>
    </message>
</context>
<context>
    <name>MixerRow</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Premier croissant</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Dernier croissant</translation>
    </message>
</context>
<context>
    <name>MoonPhaseModel</name>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1&#xa0;% éclairée</translation>
    </message>
</context>
<context>
    <name>MoveGrip</name>
    <message>
        <source>Drag to move Tamsel</source>
        <translation>Faites glisser pour déplacer Tamsel</translation>
    </message>
</context>
<context>
    <name>NetworkInfoService</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>With a VPN on, you see the VPN&apos;s address and country.</source>
        <translation>Avec un VPN actif, vous voyez l&apos;adresse et le pays du VPN.</translation>
    </message>
    <message>
        <source>Your address comes from the trace page at %1/cdn-cgi/trace.</source>
        <extracomment>%1 is a web server&apos;s host name; the whole is its web address.</extracomment>
        <translation>Votre adresse provient de la page de trace %1/cdn-cgi/trace.</translation>
    </message>
    <message>
        <source>Your address comes from Cloudflare&apos;s trace page at www.cloudflare.com/cdn-cgi/trace.</source>
        <translation>Votre adresse provient de la page de trace de Cloudflare, www.cloudflare.com/cdn-cgi/trace.</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network speed (all interfaces)</source>
        <translation>Débit réseau (toutes les interfaces)</translation>
    </message>
</context>
<context>
    <name>NextMeetingModel</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <extracomment>%1 is a number of hours, %2 of minutes: the time until the meeting.</extracomment>
        <translation>dans %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <extracomment>%1 is a number of minutes: the time until the meeting.</extracomment>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Évènement</translation>
    </message>
</context>
<context>
    <name>NextMeetingWidget</name>
    <message>
        <source>Next Meeting</source>
        <translation>Prochaine réunion</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Aucune autre réunion aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Quick Note</source>
        <translation>Note rapide</translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>Remind me 5 minutes before, with a Join button</source>
        <translation>Me prévenir 5 minutes avant, avec un bouton Rejoindre</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Boire de l&apos;eau</translation>
    </message>
    <message>
        <source>Remind me to drink</source>
        <translation>Me rappeler de boire</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Intervalle&#xa0;: %n minute</numerusform>
            <numerusform>Intervalle&#xa0;: %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Daily goal: %n glasses</source>
        <translation>
            <numerusform>Objectif du jour&#xa0;: %n verre</numerusform>
            <numerusform>Objectif du jour&#xa0;: %n verres</numerusform>
        </translation>
    </message>
    <message>
        <source>Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.</source>
        <translation>Les rappels arrivent entre 9 h et 21 h tant que le widget Boire de l&apos;eau est dans votre barre, et s&apos;arrêtent une fois l&apos;objectif atteint.</translation>
    </message>
    <message>
        <source>Remind me to charge my devices before trips</source>
        <translation>Me rappeler de charger mes appareils avant un trajet</translation>
    </message>
    <message>
        <source>Warn when below %1%</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>Avertir sous %1&#xa0;%</translation>
    </message>
    <message>
        <source>Remind me %1 before I need to leave</source>
        <extracomment>%1 is a duration, such as “30 min” or “1 hour”.</extracomment>
        <translation>Me prévenir %1 avant le départ</translation>
    </message>
    <message>
        <source>For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.</source>
        <translation>Pour les évènements avec une adresse, Tamsel calcule quand vous devez partir, en comptant 30 minutes de trajet, et vous dit quels appareils charger. Utilise vos agendas.</translation>
    </message>
    <message>
        <source>Send Test Alert</source>
        <translation>Envoyer une alerte de test</translation>
    </message>
    <message>
        <source>iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.</source>
        <translation>Les batteries des iPhone, iPad et Apple Watch sont lues en Wi-Fi depuis un iPhone approuvé par cet ordinateur, celles des casques et autres accessoires en Bluetooth. Activez le widget Batteries des appareils et cliquez dessus pour les étapes de configuration.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Batteries des appareils</translation>
    </message>
</context>
<context>
    <name>NotificationsSettingsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>NowPlayingWidget</name>
    <message>
        <source>Not Playing</source>
        <translation>Aucune lecture</translation>
    </message>
    <message>
        <source>Music player or Spotify</source>
        <translation>Lecteur de musique ou Spotify</translation>
    </message>
</context>
<context>
    <name>ParcelDelivery</name>
    <message>
        <source>Delivered</source>
        <translation>Livré</translation>
    </message>
    <message>
        <source>No recent updates</source>
        <translation>Pas de nouvelles récentes</translation>
    </message>
    <message>
        <source>In transit</source>
        <translation>En transit</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Prêt à retirer</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>En cours de livraison</translation>
    </message>
    <message>
        <source>Not found yet</source>
        <translation>Pas encore trouvé</translation>
    </message>
    <message>
        <source>Delivery attempt failed</source>
        <translation>Échec de la tentative de livraison</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Label created</source>
        <translation>Étiquette créée</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>expected %1</source>
        <extracomment>%1 is the expected delivery date, such as “Mon 6 May”.
----------
%1 is the expected delivery date, as the carrier wrote it.</extracomment>
        <translation>prévu %1</translation>
    </message>
</context>
<context>
    <name>ParcelForm</name>
    <message>
        <source>Adding…</source>
        <translation>Ajout…</translation>
    </message>
    <message>
        <source>Tracking number</source>
        <translation>Numéro de suivi</translation>
    </message>
    <message>
        <source>What is it? e.g. New headphones</source>
        <translation>Qu&apos;est-ce que c&apos;est&#xa0;? ex. Nouveau casque</translation>
    </message>
</context>
<context>
    <name>ParcelService</name>
    <message>
        <source>Parcel is unreachable</source>
        <translation>Parcel est injoignable</translation>
    </message>
    <message>
        <source>Check your Parcel API key</source>
        <translation>Vérifiez votre clé d&apos;API Parcel</translation>
    </message>
    <message>
        <source>No active deliveries</source>
        <translation>Aucune livraison en cours</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Livré</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 a été livré.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Prêt à retirer</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 attend d&apos;être retiré.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>En cours de livraison</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”.</extracomment>
        <translation>%1 arrive aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Add your Parcel API key first.</source>
        <translation>Ajoutez d&apos;abord votre clé d&apos;API Parcel.</translation>
    </message>
    <message>
        <source>Parcel is unreachable.</source>
        <translation>Parcel est injoignable.</translation>
    </message>
    <message>
        <source>Parcel didn&apos;t accept it.</source>
        <translation>Parcel l&apos;a refusé.</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>Not available yet</source>
        <translation>Pas encore disponible</translation>
    </message>
</context>
<context>
    <name>PlacementDetail</name>
    <message>
        <source>Sits just above the desktop&apos;s dock.</source>
        <translation>Juste au-dessus du dock du bureau.</translation>
    </message>
    <message>
        <source>Just below the top panel at the top of the screen.</source>
        <translation>Juste sous le panneau supérieur, en haut de l&apos;écran.</translation>
    </message>
    <message>
        <source>Along the left edge; widgets arrange themselves in columns.</source>
        <translation>Le long du bord gauche&#xa0;; les widgets se rangent en colonnes.</translation>
    </message>
    <message>
        <source>Along the right edge; widgets arrange themselves in columns.</source>
        <translation>Le long du bord droit&#xa0;; les widgets se rangent en colonnes.</translation>
    </message>
    <message>
        <source>Floats freely — drag it anywhere by its grip.</source>
        <translation>Flotte librement — déplacez-la n&apos;importe où par sa poignée.</translation>
    </message>
    <message>
        <source>Floats freely, and you resize it by dragging its edges.</source>
        <translation>Flotte librement&#xa0;; redimensionnez-la en tirant ses bords.</translation>
    </message>
    <message>
        <source>Takes the dock&apos;s place at the bottom edge — set the dock to hide automatically.</source>
        <translation>Prend la place du dock en bas de l&apos;écran — réglez le dock pour qu&apos;il se masque automatiquement.</translation>
    </message>
    <message>
        <source>Bottom of screen</source>
        <translation>Bas de l&apos;écran</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Bord inférieur</translation>
    </message>
    <message>
        <source>Sits at the bottom of the screen, above any panel there.</source>
        <translation>En bas de l&apos;écran, au-dessus d&apos;un éventuel panneau.</translation>
    </message>
    <message>
        <source>Sits on the screen&apos;s very bottom edge, covering any panel there.</source>
        <translation>Tout au bord inférieur de l&apos;écran, par-dessus un éventuel panneau.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <extracomment>%1 is a number: the new profile&apos;s place in the list.</extracomment>
        <translation>Profil %1</translation>
    </message>
</context>
<context>
    <name>ProfilesSettings</name>
    <message>
        <source>Each profile remembers its widgets, their order, and the bar&apos;s position, style and size. Changes are saved into the active profile when you switch. Switch quickly from the tray icon.</source>
        <translation>Chaque profil retient ses widgets, leur ordre ainsi que la position, le style et la taille de la barre. Les modifications sont enregistrées dans le profil actif quand vous changez. Changez rapidement depuis l&apos;icône de la zone de notification.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Change color</source>
        <translation>Changer de couleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Retirer l&apos;étape</translation>
    </message>
    <message>
        <source>Next step…</source>
        <translation>Étape suivante…</translation>
    </message>
</context>
<context>
    <name>ProjectRules</name>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>%1 is how many steps are done, %2 how many there are, %3 the percentage done.</extracomment>
        <translation>%1 sur %2 · %3</translation>
    </message>
</context>
<context>
    <name>ProjectsEditor</name>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add what you&apos;re working on and its steps. Each step you check off moves the project forward; without steps, use the slider.</source>
        <translation>Ajoutez ce sur quoi vous travaillez et ses étapes. Chaque étape cochée fait avancer le projet&#xa0;; sans étapes, utilisez le curseur.</translation>
    </message>
</context>
<context>
    <name>ProjectsEditorModel</name>
    <message>
        <source>Add a step…</source>
        <translation>Ajouter une étape…</translation>
    </message>
    <message>
        <source>Add another step…</source>
        <translation>Ajouter une autre étape…</translation>
    </message>
</context>
<context>
    <name>ProjectsTile</name>
    <message>
        <source>No next step</source>
        <translation>Pas d&apos;étape suivante</translation>
    </message>
    <message>
        <source>Add a project</source>
        <translation>Ajoutez un projet</translation>
    </message>
    <message>
        <source>All projects done</source>
        <translation>Tous les projets sont terminés</translation>
    </message>
</context>
<context>
    <name>ProjectsWidget</name>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Your projects — click to update progress and next steps</source>
        <translation>Vos projets — cliquez pour mettre à jour l&apos;avancement et les prochaines étapes</translation>
    </message>
</context>
<context>
    <name>QRCodePanel</name>
    <message>
        <source>Copy a link or some text, or type it below.</source>
        <translation>Copiez un lien ou du texte, ou saisissez-le ci-dessous.</translation>
    </message>
    <message>
        <source>Link or text</source>
        <translation>Lien ou texte</translation>
    </message>
</context>
<context>
    <name>QRCodeWidget</name>
    <message>
        <source>QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Du presse-papiers</translation>
    </message>
    <message>
        <source>Turn the copied link or text into a QR code to scan with your phone</source>
        <translation>Transformer le lien ou le texte copié en code QR à scanner avec votre téléphone</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Write a note</source>
        <translation>Écrivez une note</translation>
    </message>
</context>
<context>
    <name>QuickNoteWidget</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>A quick note, saved automatically</source>
        <translation>Une note rapide, enregistrée automatiquement</translation>
    </message>
</context>
<context>
    <name>QuickSendModel</name>
    <message>
        <source>Couldn&apos;t send. Check that a mail app is set up to open email links.</source>
        <translation>Envoi impossible. Vérifiez qu&apos;une application de messagerie est configurée pour ouvrir les liens e-mail.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send. Check that an app for text messages (sms: links) is installed, and that the recipient is a phone number.</source>
        <translation>Envoi impossible. Vérifiez qu&apos;une application de SMS (liens sms:) est installée et que le destinataire est un numéro de téléphone.</translation>
    </message>
    <message>
        <source>Handed to your mail app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Transmis à votre messagerie&#xa0;: envoyez-le depuis celle-ci. Destinataire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Handed to your phone app: send it from there. Recipient: %1</source>
        <extracomment>%1 is the recipient&apos;s name.</extracomment>
        <translation>Transmis à votre application de téléphone&#xa0;: envoyez-le depuis celle-ci. Destinataire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QuickSendView</name>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>To: name, phone number or email</source>
        <translation>À&#xa0;: nom, numéro de téléphone ou e-mail</translation>
    </message>
    <message>
        <source>Add people to your desktop&apos;s address book (Contacts) to get suggestions.</source>
        <translation>Ajoutez des personnes au carnet d&apos;adresses de votre bureau (Contacts) pour obtenir des suggestions.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>QuickSendWidget</name>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Message or email</source>
        <translation>Message ou e-mail</translation>
    </message>
    <message>
        <source>Send a quick message or email</source>
        <translation>Envoyer un message ou un e-mail rapide</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Keep Awake — the display won&apos;t sleep</source>
        <translation>Rester éveillé — l&apos;écran ne se met pas en veille</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Masquer les icônes du bureau</translation>
    </message>
    <message>
        <source>Dark Mode can be switched here on GNOME and KDE Plasma; on this desktop, use its appearance settings</source>
        <translation>Le mode sombre peut être changé ici sous GNOME et KDE Plasma&#xa0;; sur ce bureau, utilisez ses paramètres d&apos;apparence</translation>
    </message>
    <message>
        <source>Desktop icons can be hidden here on Xfce only</source>
        <translation>Les icônes du bureau ne peuvent être masquées ici que sous Xfce</translation>
    </message>
</context>
<context>
    <name>RecentPhotosWidget</name>
    <message>
        <source>Recent Photos</source>
        <translation>Photos récentes</translation>
    </message>
    <message>
        <source>No photos yet</source>
        <translation>Pas encore de photos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the photo&apos;s number, %2 how many photos there are.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Your latest photos — click to open the Pictures folder</source>
        <translation>Vos dernières photos — cliquez pour ouvrir le dossier Images</translation>
    </message>
    <message>
        <source>Can&apos;t read Pictures</source>
        <translation>Images illisible</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show My Photos</source>
        <translation>Afficher mes photos</translation>
    </message>
</context>
<context>
    <name>ReminderListView</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Nothing left to do.</source>
        <translation>Plus rien à faire.</translation>
    </message>
    <message>
        <source>Mark as completed</source>
        <translation>Marquer comme terminé</translation>
    </message>
    <message>
        <source>New reminder, press Enter</source>
        <translation>Nouveau rappel, appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Ouvrir l&apos;application d&apos;agenda</translation>
    </message>
</context>
<context>
    <name>RemindersModel</name>
    <message>
        <source>All done</source>
        <translation>Tout est fait</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>RemindersWidget</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Your reminders · click to see and complete them</source>
        <translation>Vos rappels · cliquez pour les voir et les cocher</translation>
    </message>
</context>
<context>
    <name>ScreenCaptureWidget</name>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Capture part of the screen</source>
        <translation>Capturer une partie de l&apos;écran</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Capture a window</source>
        <translation>Capturer une fenêtre</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Capture the entire screen</source>
        <translation>Capturer tout l&apos;écran</translation>
    </message>
</context>
<context>
    <name>SettingEnums</name>
    <message>
        <source>Top of screen</source>
        <translation>Haut de l&apos;écran</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>Free — drag it anywhere</source>
        <translation>Libre — à déplacer partout</translation>
    </message>
    <message>
        <source>Free — drag and resize</source>
        <translation>Libre — déplacer et redimensionner</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Shrink the bar</source>
        <translation>Réduire la barre</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Faire défiler</translation>
    </message>
    <message>
        <source>Most traded on %1</source>
        <extracomment>%1 is the name of a crypto exchange.</extracomment>
        <translation>Les plus échangées sur %1</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source>Above the dock</source>
        <translation>Au-dessus du dock</translation>
    </message>
    <message>
        <source>Bottom edge (dock hidden)</source>
        <translation>Bord inférieur (dock masqué)</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Widget Options</source>
        <translation>Options des widgets</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marchés</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Utilisation de l&apos;IA</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Startup, where the bar sits, and keyboard shortcuts.</source>
        <translation>Démarrage, position de la barre et raccourcis clavier.</translation>
    </message>
    <message>
        <source>Style, accent color and size of the bar.</source>
        <translation>Style, couleur d&apos;accentuation et taille de la barre.</translation>
    </message>
    <message>
        <source>Click a widget to add it to your bar or remove it.</source>
        <translation>Cliquez sur un widget pour l&apos;ajouter à votre barre ou l&apos;en retirer.</translation>
    </message>
    <message>
        <source>The order of your widgets, and their settings.</source>
        <translation>L&apos;ordre de vos widgets et leurs réglages.</translation>
    </message>
    <message>
        <source>The apps in the Favorite Apps widget.</source>
        <translation>Les applications du widget Applications favorites.</translation>
    </message>
    <message>
        <source>Different sets of widgets for work, home or travel.</source>
        <translation>Des jeux de widgets pour le travail, la maison ou les voyages.</translation>
    </message>
    <message>
        <source>Stocks and crypto data sources.</source>
        <translation>Sources des données boursières et crypto.</translation>
    </message>
    <message>
        <source>Plan limits and API spending for your AI tools.</source>
        <translation>Limites de forfait et dépenses d&apos;API de vos outils d&apos;IA.</translation>
    </message>
    <message>
        <source>Meeting, water and battery reminders.</source>
        <translation>Rappels de réunions, d&apos;eau et de batterie.</translation>
    </message>
    <message>
        <source>Version, help and data sources.</source>
        <translation>Version, aide et sources des données.</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Tamsel Settings</source>
        <translation>Paramètres de Tamsel</translation>
    </message>
</context>
<context>
    <name>SeventeenTrackService</name>
    <message>
        <source>Delivered</source>
        <translation>Livré</translation>
    </message>
    <message>
        <source>%1 has been delivered.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 a été livré.</translation>
    </message>
    <message>
        <source>Ready for pickup</source>
        <translation>Prêt à retirer</translation>
    </message>
    <message>
        <source>%1 is waiting to be picked up.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 attend d&apos;être retiré.</translation>
    </message>
    <message>
        <source>Out for delivery</source>
        <translation>En cours de livraison</translation>
    </message>
    <message>
        <source>%1 arrives today.</source>
        <extracomment>%1 is the parcel&apos;s description, such as “New headphones”, or its tracking number.</extracomment>
        <translation>%1 arrive aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Add your 17TRACK key first.</source>
        <translation>Ajoutez d&apos;abord votre clé 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK is unreachable.</source>
        <translation>17TRACK est injoignable.</translation>
    </message>
    <message>
        <source>Check your 17TRACK key.</source>
        <translation>Vérifiez votre clé 17TRACK.</translation>
    </message>
    <message>
        <source>17TRACK didn&apos;t accept that number.</source>
        <translation>17TRACK a refusé ce numéro.</translation>
    </message>
</context>
<context>
    <name>SiteMonitor</name>
    <message>
        <source>%1 is down</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 est hors service</translation>
    </message>
    <message>
        <source>Tamsel couldn&apos;t reach %1. It checks again every 5 minutes.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Tamsel n&apos;a pas pu joindre %1. Nouvelle vérification toutes les 5 minutes.</translation>
    </message>
    <message>
        <source>%1 is back up</source>
        <extracomment>%1 is a web site&apos;s host name, such as example.com.</extracomment>
        <translation>%1 fonctionne à nouveau</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Error %1</source>
        <extracomment>%1 is an HTTP status number, such as 503.</extracomment>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Injoignable</translation>
    </message>
    <message numerus="yes">
        <source>%n down</source>
        <translation>
            <numerusform>%n hors service</numerusform>
            <numerusform>%n hors service</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n up</source>
        <translation>
            <numerusform>En ligne&#xa0;: %n</numerusform>
            <numerusform>Tous en ligne&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked %1</source>
        <extracomment>%1 is the time of the last check.</extracomment>
        <translation>Vérifié %1</translation>
    </message>
</context>
<context>
    <name>SiteStatusPanel</name>
    <message>
        <source>Site Status</source>
        <translation>État des sites</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address.</source>
        <translation>Ce n&apos;est pas une adresse web.</translation>
    </message>
    <message>
        <source>Checked every 5 minutes; you get a notification when a site goes down.</source>
        <translation>Vérifiés toutes les 5 minutes&#xa0;; vous êtes averti quand un site tombe en panne.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>SiteStatusWidget</name>
    <message>
        <source>Site Status</source>
        <translation>État des sites</translation>
    </message>
    <message>
        <source>Add a site to watch</source>
        <translation>Ajoutez un site à surveiller</translation>
    </message>
    <message>
        <source>Watches your websites and tells you when one goes down · click to add sites</source>
        <translation>Surveille vos sites et vous avertit quand l&apos;un d&apos;eux tombe · cliquez pour ajouter des sites</translation>
    </message>
</context>
<context>
    <name>SourceChooser</name>
    <message>
        <source>How do you want to track deliveries?</source>
        <translation>Comment voulez-vous suivre vos livraisons&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SourceChooserModel</name>
    <message>
        <source>I use Parcel (Premium)</source>
        <translation>J&apos;utilise Parcel (Premium)</translation>
    </message>
    <message>
        <source>Your deliveries from the Parcel app, updated automatically.</source>
        <translation>Vos livraisons de l&apos;application Parcel, mises à jour automatiquement.</translation>
    </message>
    <message>
        <source>I have a 17TRACK account</source>
        <translation>J&apos;ai un compte 17TRACK</translation>
    </message>
    <message>
        <source>Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.</source>
        <translation>Ajoutez ici des numéros de suivi&#xa0;; 17TRACK trouve le transporteur et met à jour l&apos;état. Gratuit pour 200 livraisons.</translation>
    </message>
    <message>
        <source>Just my tracking numbers</source>
        <translation>Juste mes numéros de suivi</translation>
    </message>
    <message>
        <source>No account. Keep your tracking numbers here and open each carrier&apos;s tracking page with one click.</source>
        <translation>Sans compte. Gardez ici vos numéros de suivi et ouvrez la page de suivi du transporteur en un clic.</translation>
    </message>
</context>
<context>
    <name>SpeedWidget</name>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
</context>
<context>
    <name>StatChartWidget</name>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Click for full system details</source>
        <translation>Cliquez pour tous les détails du système</translation>
    </message>
</context>
<context>
    <name>StockSearchPanel</name>
    <message>
        <source>Company or symbol, e.g. Tesla or TSLA</source>
        <translation>Société ou symbole, ex. Tesla ou TSLA</translation>
    </message>
</context>
<context>
    <name>StockSymbolsPicker</name>
    <message>
        <source>Add Stock</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Each Stocks widget shows 4 stocks. You can add up to 4 Stocks widgets, each anywhere on the bar:</source>
        <translation>Chaque widget Actions affiche 4 actions. Vous pouvez ajouter jusqu&apos;à 4 widgets Actions, chacun n&apos;importe où dans la barre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StockTilesPreview</name>
    <message>
        <source>Widget %1</source>
        <extracomment>%1 is the widget&apos;s number, 1 to 4.</extracomment>
        <translation>Widget %1</translation>
    </message>
    <message>
        <source>Add a stock</source>
        <translation>Ajouter une action</translation>
    </message>
</context>
<context>
    <name>StocksPanel</name>
    <message>
        <source>Stocks</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a stock symbol, such as AAPL.</extracomment>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Add a stock: name or symbol</source>
        <translation>Ajouter une action&#xa0;: nom ou symbole</translation>
    </message>
</context>
<context>
    <name>StocksPanelModel</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>StocksService</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Add your Finnhub key</source>
        <translation>Ajoutez votre clé Finnhub</translation>
    </message>
    <message>
        <source>Add symbols</source>
        <translation>Ajoutez des symboles</translation>
    </message>
    <message>
        <source>No data — check the key and symbols</source>
        <translation>Pas de données — vérifiez la clé et les symboles</translation>
    </message>
    <message>
        <source>Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget</source>
        <translation>Données&#xa0;: Finnhub · actions et ETF américains avec le forfait gratuit · 4 actions par widget</translation>
    </message>
</context>
<context>
    <name>StocksWidget</name>
    <message>
        <source>Stocks</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Click to add or remove stocks</source>
        <translation>Cliquez pour ajouter ou retirer des actions</translation>
    </message>
</context>
<context>
    <name>StocksWidgetModel</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>StopwatchWidget</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>StorageModel</name>
    <message>
        <source>%1 free</source>
        <extracomment>%1 is an amount of disk space, such as “120 GB”.</extracomment>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 is the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>sur %1</translation>
    </message>
</context>
<context>
    <name>StorageWidget</name>
    <message>
        <source>Storage unavailable</source>
        <translation>Stockage indisponible</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Space used on your system disk — click for disk usage</source>
        <translation>Espace utilisé sur le disque système — cliquez pour voir l&apos;utilisation du disque</translation>
    </message>
</context>
<context>
    <name>SuggestedAppsView</name>
    <message>
        <source>No suggestions yet — Tamsel learns as you use your computer.</source>
        <translation>Pas encore de suggestions — Tamsel apprend pendant que vous utilisez l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>SunModel</name>
    <message>
        <source>No sunrise or sunset today</source>
        <translation>Pas de lever ni de coucher du soleil aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Today, from sunrise to sunset</source>
        <translation>Aujourd&apos;hui, du lever au coucher du soleil</translation>
    </message>
    <message>
        <source>%1% lit</source>
        <extracomment>%1 is a percentage, without the % sign.</extracomment>
        <translation>%1&#xa0;% éclairée</translation>
    </message>
    <message>
        <source>Tonight: %1, from sunset to sunrise</source>
        <extracomment>%1 is the moon phase&apos;s name, such as “Waxing Crescent”.</extracomment>
        <translation>Cette nuit&#xa0;: %1, du coucher au lever du soleil</translation>
    </message>
</context>
<context>
    <name>SystemDetailMonitor</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>%1 cores · %2 performance + %3 efficiency</source>
        <extracomment>%1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.</extracomment>
        <translation>%1 cœurs · %2 cœurs performance + %3 cœurs efficacité</translation>
    </message>
    <message numerus="yes">
        <source>%n cores</source>
        <translation>
            <numerusform>%n cœur</numerusform>
            <numerusform>%n cœurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>SystemDetailView</name>
    <message>
        <source>Load %1 · Up %2</source>
        <extracomment>%1 is the load average, a number; %2 the time since start-up, such as “3 days”.</extracomment>
        <translation>Charge %1 · Actif depuis %2</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the memory in use, %2 the total, such as “8 GB”.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <extracomment>%1 is the free disk space, %2 the disk&apos;s size, such as “512 GB”.</extracomment>
        <translation>%1 libres sur %2</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cycle</numerusform>
            <numerusform>%n cycles</numerusform>
        </translation>
    </message>
    <message>
        <source>Top processes</source>
        <translation>Processus principaux</translation>
    </message>
    <message>
        <source>CPU · Memory</source>
        <translation>Processeur · Mémoire</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Mesure…</translation>
    </message>
    <message>
        <source>Open System Monitor</source>
        <translation>Ouvrir le moniteur système</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>zswap/zram</source>
        <translation>zswap/zram</translation>
    </message>
</context>
<context>
    <name>SystemFormats</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>CPU, memory and battery · click for full stats</source>
        <translation>Processeur, mémoire et batterie · cliquez pour toutes les statistiques</translation>
    </message>
</context>
<context>
    <name>TamselApp</name>
    <message>
        <source>Tamsel</source>
        <translation>Tamsel</translation>
    </message>
</context>
<context>
    <name>TodoList</name>
    <message>
        <source>All done</source>
        <translation>Tout est fait</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>Todos</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Add a todo and press Enter</source>
        <translation>Ajoutez une tâche et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Effacer les tâches faites</translation>
    </message>
</context>
<context>
    <name>TodosWidget</name>
    <message>
        <source>Todos</source>
        <translation>Tâches</translation>
    </message>
</context>
<context>
    <name>TranslatePanel</name>
    <message>
        <source>Translate needs an offline translation engine (apertium) and a language pair installed.</source>
        <translation>Traduire nécessite un moteur de traduction hors ligne (apertium) et une paire de langues installés.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <translation>Copier la traduction</translation>
    </message>
</context>
<context>
    <name>TranslatePanelModel</name>
    <message>
        <source>Couldn&apos;t translate: %1</source>
        <extracomment>%1 is the error message of the translation engine, a whole sentence.</extracomment>
        <translation>Traduction impossible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TranslateWidget</name>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>Translate the copied text on this computer, offline</source>
        <translation>Traduire le texte copié sur cet ordinateur, hors ligne</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Show / Hide Tamsel</source>
        <translation>Afficher / masquer Tamsel</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Add Widgets…</source>
        <translation>Ajouter des widgets…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Tamsel</source>
        <translation>Quitter Tamsel</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nouveau profil à partir de la disposition actuelle</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Gérer les profils…</translation>
    </message>
</context>
<context>
    <name>TripAlertTile</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Charge these before you leave</source>
        <translation>À charger avant de partir</translation>
    </message>
</context>
<context>
    <name>TripBatteryAlerts</name>
    <message>
        <source>Dinner with friends</source>
        <translation>Dîner entre amis</translation>
    </message>
    <message>
        <source>Your event</source>
        <translation>Votre évènement</translation>
    </message>
    <message>
        <source>Charge your %1</source>
        <extracomment>%1 is a list of device names, such as “iPhone and AirPods”.</extracomment>
        <translation>Chargez&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Dîner</translation>
    </message>
    <message>
        <source>Test alert from Tamsel. Battery: %1.</source>
        <extracomment>%1 is a list of devices with their charge, such as “iPhone 42%”.</extracomment>
        <translation>Alerte de test de Tamsel. Batterie&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3. Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 a list of devices with their charge.</extracomment>
        <translation>Partez vers %1 pour «&#xa0;%2&#xa0;» à %3. Batterie&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s title, %3 its start time, %4 the travel time in minutes, %5 a list of devices with their charge.</extracomment>
        <translation>Partez vers %1 pour «&#xa0;%2&#xa0;» à %3 (à environ %4 min). Batterie&#xa0;: %5.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>%1 is a number of hours, %2 of minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 in %2 · leave %3</source>
        <extracomment>%1 is the event&apos;s title, %2 the time until it starts, such as “2 h”, %3 the time to leave.</extracomment>
        <translation>%1 dans %2 · départ %3</translation>
    </message>
    <message>
        <source>Charge your devices</source>
        <translation>Rechargez vos appareils</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2. Battery: %3.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 a list of devices with their charge.</extracomment>
        <translation>Partez vers %1 pour votre évènement de %2. Batterie&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Leave around %1 for your event at %2 (about %3 min away). Battery: %4.</source>
        <extracomment>%1 is the time to leave, %2 the event&apos;s start time, %3 the travel time in minutes, %4 a list of devices with their charge.</extracomment>
        <translation>Partez vers %1 pour votre évènement de %2 (à environ %3&#xa0;min). Batterie&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>UVIndexModel</name>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modéré</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>No UV data</source>
        <translation>Pas de données UV</translation>
    </message>
    <message>
        <source>UV · %1</source>
        <extracomment>%1 is the UV level&apos;s name, such as “Moderate”.</extracomment>
        <translation>UV · %1</translation>
    </message>
    <message>
        <source>Peak %1 · %2</source>
        <extracomment>%1 is the day&apos;s highest UV index, a number; %2 the time it is reached.</extracomment>
        <translation>Pic %1 · %2</translation>
    </message>
</context>
<context>
    <name>UVIndexWidget</name>
    <message>
        <source>Clear-sky UV index for your weather city, from MET Norway · sun protection is advised from 3</source>
        <translation>Indice UV par ciel clair pour votre ville météo, d&apos;après MET Norway · protection solaire conseillée dès 3</translation>
    </message>
</context>
<context>
    <name>UnitCatalogue</name>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>VPNPanel</name>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>No VPN set up on this computer. Add one in the network settings, or install your VPN provider&apos;s app.</source>
        <translation>Aucun VPN configuré sur cet ordinateur. Ajoutez-en un dans les paramètres réseau ou installez l&apos;application de votre fournisseur VPN.</translation>
    </message>
    <message>
        <source>Some VPN apps only connect from their own app.</source>
        <translation>Certains VPN ne se connectent que depuis leur propre application.</translation>
    </message>
    <message>
        <source>VPN Settings…</source>
        <translation>Paramètres VPN…</translation>
    </message>
</context>
<context>
    <name>VPNService</name>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Déconnexion…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Work VPN</source>
        <translation>VPN du travail</translation>
    </message>
    <message>
        <source>No VPN set up</source>
        <translation>Aucun VPN configuré</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
</context>
<context>
    <name>VPNWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connect or disconnect the VPNs set up on this computer · click for all of them</source>
        <translation>Connecter ou déconnecter les VPN configurés sur cet ordinateur · cliquez pour tous les voir</translation>
    </message>
</context>
<context>
    <name>VoiceMemoRecorder</name>
    <message>
        <source>Saved · %1</source>
        <extracomment>%1 is the recording&apos;s length, such as “0:42”.</extracomment>
        <translation>Enregistré · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t start recording</source>
        <translation>Impossible de démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>No microphone access</source>
        <translation>Pas d&apos;accès au micro</translation>
    </message>
    <message>
        <source>Click to record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>VoiceMemoWidget</name>
    <message>
        <source>Record a voice memo</source>
        <translation>Enregistrer un mémo vocal</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Mémo vocal</translation>
    </message>
    <message>
        <source>Show recordings in the file manager</source>
        <translation>Afficher les enregistrements dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>Arrêter et enregistrer</translation>
    </message>
</context>
<context>
    <name>VolumeMixer</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Open Spotify or your music player to set its volume here, separately from the system volume.</source>
        <translation>Ouvrez Spotify ou votre lecteur de musique pour régler ici son volume, séparément du volume du système.</translation>
    </message>
    <message>
        <source>Music app volumes change only that app — a call in Zoom or another app keeps its volume.</source>
        <translation>Le volume d&apos;une application de musique ne change que celle-ci — un appel dans Zoom ou une autre application garde son volume.</translation>
    </message>
</context>
<context>
    <name>WaterTracker</name>
    <message>
        <source>Time for some water</source>
        <translation>C&apos;est l&apos;heure de boire un peu d&apos;eau</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n glasses</source>
        <extracomment>%1 is how many glasses were drunk today; %n is the daily goal.</extracomment>
        <translation>
            <numerusform>%1 sur %n verre</numerusform>
            <numerusform>%1 sur %n verres</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal reached today</source>
        <translation>Objectif du jour atteint</translation>
    </message>
    <message>
        <source>Next reminder %1</source>
        <extracomment>%1 is the time of the next reminder.</extracomment>
        <translation>Prochain rappel %1</translation>
    </message>
    <message>
        <source>Reminders off</source>
        <translation>Rappels désactivés</translation>
    </message>
    <message>
        <source>Glass %1 of %2 today. Click + on the Drink Water widget when you&apos;ve had it.</source>
        <extracomment>%1 is the glass&apos;s number today, %2 the daily goal in glasses.</extracomment>
        <translation>Verre %1 sur %2 aujourd&apos;hui. Cliquez sur + dans le widget Boire de l&apos;eau après l&apos;avoir bu.</translation>
    </message>
</context>
<context>
    <name>WaterWidget</name>
    <message>
        <source>Remove a Glass</source>
        <translation>Retirer un verre</translation>
    </message>
    <message>
        <source>Start Today Over</source>
        <translation>Recommencer la journée</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>I drank a glass of water</source>
        <translation>J&apos;ai bu un verre d&apos;eau</translation>
    </message>
</context>
<context>
    <name>WeatherCityPicker</name>
    <message>
        <source>Weather city</source>
        <translation>Ville météo</translation>
    </message>
    <message>
        <source>Choose a city</source>
        <translation>Choisissez une ville</translation>
    </message>
    <message>
        <source>Search for a city</source>
        <translation>Rechercher une ville</translation>
    </message>
</context>
<context>
    <name>WeatherContent</name>
    <message>
        <source>Weather data from MET Norway</source>
        <translation>Données météo de MET Norway</translation>
    </message>
</context>
<context>
    <name>WeatherModel</name>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <extracomment>%1 is a wind speed, a number.</extracomment>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>%1 wind</source>
        <extracomment>%1 is a compass point, as in “NE wind”.</extracomment>
        <translation>Vent %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Set a city</source>
        <translation>Choisissez une ville</translation>
    </message>
    <message>
        <source>City not found</source>
        <translation>Ville introuvable</translation>
    </message>
    <message>
        <source>Weather offline</source>
        <translation>Météo hors ligne</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Weather data from MET Norway · click to refresh</source>
        <translation>Données météo de MET Norway · cliquez pour actualiser</translation>
    </message>
</context>
<context>
    <name>WebSearchPanel</name>
    <message>
        <source>Search the web</source>
        <translation>Rechercher sur le Web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>WebSearchWidget</name>
    <message>
        <source>Search the web…</source>
        <translation>Rechercher sur le Web…</translation>
    </message>
    <message>
        <source>Search the web in your browser</source>
        <translation>Rechercher sur le Web dans votre navigateur</translation>
    </message>
</context>
<context>
    <name>WeekWidget</name>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>The next 7 days; a dot marks days with events. Click to open your calendar app.</source>
        <translation>Les 7 prochains jours&#xa0;; un point marque les jours avec des évènements. Cliquez pour ouvrir votre application d&apos;agenda.</translation>
    </message>
</context>
<context>
    <name>WidgetCategory</name>
    <message>
        <source>Clocks</source>
        <translation>Horloges</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productivité</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marchés</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Tools &amp; Files</source>
        <translation>Outils et fichiers</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryController</name>
    <message>
        <source>Add Widgets</source>
        <translation>Ajouter des widgets</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryGrid</name>
    <message>
        <source>On your bar — click to remove it</source>
        <translation>Dans votre barre — cliquez pour le retirer</translation>
    </message>
    <message>
        <source>Click to add it to your bar</source>
        <translation>Cliquez pour l&apos;ajouter à votre barre</translation>
    </message>
    <message>
        <source>No widgets match “%1”.</source>
        <extracomment>%1 is the text typed in the search field.</extracomment>
        <translation>Aucun widget ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>WidgetGalleryView</name>
    <message>
        <source>Profile you&apos;re editing</source>
        <translation>Profil en cours de modification</translation>
    </message>
    <message>
        <source>New Profile from Current Layout</source>
        <translation>Nouveau profil à partir de la disposition actuelle</translation>
    </message>
    <message>
        <source>Manage Profiles…</source>
        <translation>Gérer les profils…</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Search widgets</source>
        <translation>Rechercher des widgets</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Order and Options…</source>
        <translation>Ordre et options…</translation>
    </message>
    <message numerus="yes">
        <source>%n on your bar · click a widget to add or remove it</source>
        <translation>
            <numerusform>%n dans votre barre · cliquez sur un widget pour l&apos;ajouter ou le retirer</numerusform>
            <numerusform>%n dans votre barre · cliquez sur un widget pour l&apos;ajouter ou le retirer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Horloges mondiales</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Crypto Top 5</source>
        <translation>Crypto Top 5</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Favorite Apps</source>
        <translation>Applications favorites</translation>
    </message>
    <message>
        <source>System Stats</source>
        <translation>Statistiques système</translation>
    </message>
    <message>
        <source>Network Speed</source>
        <translation>Débit réseau</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Batteries des appareils</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Bascules rapides</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Minuteur de concentration</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Quick Note</source>
        <translation>Note rapide</translation>
    </message>
    <message>
        <source>Quick Message / Email</source>
        <translation>Message / e-mail rapide</translation>
    </message>
    <message>
        <source>Ask (on-device AI)</source>
        <translation>Demander (IA locale)</translation>
    </message>
    <message>
        <source>Amazon Deliveries</source>
        <translation>Livraisons Amazon</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Étagère à fichiers</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>En cours de lecture</translation>
    </message>
    <message>
        <source>Year Progress</source>
        <translation>Avancement de l&apos;année</translation>
    </message>
    <message>
        <source>Month Progress</source>
        <translation>Avancement du mois</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Avancement du jour</translation>
    </message>
    <message>
        <source>Drink Water</source>
        <translation>Boire de l&apos;eau</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Recent Photos</source>
        <translation>Photos récentes</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>ASCII Table</source>
        <translation>Table ASCII</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Mémo vocal</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Émojis</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Sortie audio</translation>
    </message>
    <message>
        <source>Web Search</source>
        <translation>Recherche Web</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Sélecteur d&apos;applications</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prévisions horaires</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Sunrise &amp; Sunset</source>
        <translation>Lever et coucher du soleil</translation>
    </message>
    <message>
        <source>CPU Chart</source>
        <translation>Graphique processeur</translation>
    </message>
    <message>
        <source>Memory Chart</source>
        <translation>Graphique mémoire</translation>
    </message>
    <message>
        <source>Network Chart</source>
        <translation>Graphique réseau</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda</source>
        <translation>Agenda du jour</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Prochaine réunion</translation>
    </message>
    <message>
        <source>Unread Mail</source>
        <translation>Courriels non lus</translation>
    </message>
    <message>
        <source>Favorite Contact</source>
        <translation>Contact favori</translation>
    </message>
    <message>
        <source>Stocks (Compact)</source>
        <translation>Actions (compact)</translation>
    </message>
    <message>
        <source>Flip Clock</source>
        <translation>Horloge à palettes</translation>
    </message>
    <message>
        <source>Analog Clock (White)</source>
        <translation>Horloge analogique (blanche)</translation>
    </message>
    <message>
        <source>Analog Clock (Black)</source>
        <translation>Horloge analogique (noire)</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>Débit de réception</translation>
    </message>
    <message>
        <source>Upload Speed</source>
        <translation>Débit d&apos;envoi</translation>
    </message>
    <message>
        <source>Screen Mirroring</source>
        <translation>Recopie d&apos;écran</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Habitudes</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Phase de la lune</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Rester éveillé</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>AI Usage</source>
        <translation>Utilisation de l&apos;IA</translation>
    </message>
    <message>
        <source>Stocks 2</source>
        <translation>Actions 2</translation>
    </message>
    <message>
        <source>Stocks 3</source>
        <translation>Actions 3</translation>
    </message>
    <message>
        <source>Stocks 4</source>
        <translation>Actions 4</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Évènements</translation>
    </message>
    <message>
        <source>Analog Clock (White, small)</source>
        <translation>Horloge analogique (blanche, petite)</translation>
    </message>
    <message>
        <source>Analog Clock (Black, small)</source>
        <translation>Horloge analogique (noire, petite)</translation>
    </message>
    <message>
        <source>Day Plan</source>
        <translation>Programme du jour</translation>
    </message>
    <message>
        <source>Today&apos;s Agenda (no date)</source>
        <translation>Agenda du jour (sans date)</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Livraisons</translation>
    </message>
    <message>
        <source>Your Year</source>
        <translation>Votre année</translation>
    </message>
    <message>
        <source>Project 2</source>
        <translation>Projet 2</translation>
    </message>
    <message>
        <source>Project 3</source>
        <translation>Projet 3</translation>
    </message>
    <message>
        <source>Project 4</source>
        <translation>Projet 4</translation>
    </message>
    <message>
        <source>Project 5</source>
        <translation>Projet 5</translation>
    </message>
    <message>
        <source>Project 6</source>
        <translation>Projet 6</translation>
    </message>
    <message>
        <source>Daytime</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Indice UV</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Next Holiday</source>
        <translation>Prochain jour férié</translation>
    </message>
    <message>
        <source>Site Status</source>
        <translation>État des sites</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Outils de dév</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Boissons</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsModel</name>
    <message>
        <source>Follows your stocks</source>
        <translation>Suit vos actions</translation>
    </message>
    <message>
        <source>Follows your unfinished projects</source>
        <translation>Suit vos projets en cours</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <extracomment>%1 is a list of hook file names.</extracomment>
        <translation>Manquant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Pas encore choisi</translation>
    </message>
    <message>
        <source>Parcel (Premium)</source>
        <translation>Parcel (Premium)</translation>
    </message>
    <message>
        <source>17TRACK</source>
        <translation>17TRACK</translation>
    </message>
    <message>
        <source>Just tracking numbers</source>
        <translation>Juste les numéros de suivi</translation>
    </message>
    <message>
        <source>The first one set up</source>
        <translation>Le premier configuré</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Evolution</translation>
    </message>
    <message>
        <source>Thunderbird</source>
        <translation>Thunderbird</translation>
    </message>
    <message>
        <source>notmuch</source>
        <translation>notmuch</translation>
    </message>
    <message>
        <source>Maildir</source>
        <translation>Maildir</translation>
    </message>
    <message>
        <source>✓ Both hooks found</source>
        <translation>✓ Les deux scripts ont été trouvés</translation>
    </message>
</context>
<context>
    <name>WidgetOptionsSettings</name>
    <message>
        <source>On your bar — drag to reorder</source>
        <translation>Dans votre barre — faites glisser pour réordonner</translation>
    </message>
    <message>
        <source>No widgets yet — add some on the Widgets page.</source>
        <translation>Pas encore de widgets — ajoutez-en sur la page Widgets.</translation>
    </message>
    <message>
        <source>Remove from the bar</source>
        <translation>Retirer de la barre</translation>
    </message>
    <message>
        <source>Weather and clocks</source>
        <translation>Météo et horloges</translation>
    </message>
    <message>
        <source>Reminders list</source>
        <translation>Liste de rappels</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Toutes les listes</translation>
    </message>
    <message>
        <source>Default length</source>
        <translation>Durée par défaut</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Turn on Do Not Disturb while the timer runs</source>
        <translation>Activer Ne pas déranger pendant le minuteur</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb on</source>
        <translation>Script qui active Ne pas déranger</translation>
    </message>
    <message>
        <source>Hook that turns Do Not Disturb off</source>
        <translation>Script qui désactive Ne pas déranger</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Ouvrir le dossier des scripts</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Deliveries</source>
        <translation>Livraisons</translation>
    </message>
    <message>
        <source>Track deliveries with</source>
        <translation>Suivre les livraisons avec</translation>
    </message>
    <message>
        <source>Parcel API key</source>
        <translation>Clé d&apos;API Parcel</translation>
    </message>
    <message>
        <source>17TRACK API key</source>
        <translation>Clé d&apos;API 17TRACK</translation>
    </message>
    <message>
        <source>Parcel shows the deliveries from your Parcel app. 17TRACK follows the tracking numbers you add here (free for 200). Without an account, Tamsel keeps your tracking numbers and opens each carrier&apos;s tracking page.</source>
        <translation>Parcel affiche les livraisons de votre application Parcel. 17TRACK suit les numéros de suivi que vous ajoutez ici (gratuit jusqu&apos;à 200). Sans compte, Tamsel garde vos numéros de suivi et ouvre la page de suivi de chaque transporteur.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Courrier</translation>
    </message>
    <message>
        <source>Count unread mail in</source>
        <translation>Compter le courrier non lu dans</translation>
    </message>
    <message>
        <source>Evolution and Thunderbird count as open while they run; Thunderbird&apos;s own count cannot be read from outside it. A Maildir is looked for in $MAILDIR, ~/Maildir and ~/.mail.</source>
        <translation>Evolution et Thunderbird sont considérés comme ouverts tant qu&apos;ils tournent ; le décompte propre de Thunderbird ne peut pas être lu de l&apos;extérieur. Un Maildir est cherché dans $MAILDIR, ~/Maildir et ~/.mail.</translation>
    </message>
    <message>
        <source>Focus Timer</source>
        <translation>Minuteur de concentration</translation>
    </message>
    <message>
        <source>On GNOME, the two hooks work without any file while they keep their default names: Tamsel switches Do Not Disturb itself. Elsewhere, or to run something of your own, put an executable file with exactly that name in the hooks folder (~/.config/tamsel/hooks); it runs without arguments when the timer starts or stops.</source>
        <translation>Sous GNOME, les deux scripts fonctionnent sans aucun fichier tant qu&apos;ils gardent leur nom par défaut&#xa0;: Tamsel bascule lui-même Ne pas déranger. Ailleurs, ou pour lancer votre propre programme, placez un fichier exécutable portant exactement ce nom dans le dossier des scripts (~/.config/tamsel/hooks)&#xa0;; il est lancé sans argument quand le minuteur démarre ou s&apos;arrête.</translation>
    </message>
</context>
<context>
    <name>WidthHandle</name>
    <message>
        <source>Drag to change the width</source>
        <translation>Faites glisser pour changer la largeur</translation>
    </message>
</context>
<context>
    <name>WindowListNote</name>
    <message>
        <source>This desktop doesn&apos;t share its list of windows.</source>
        <translation>Ce bureau ne partage pas sa liste de fenêtres.</translation>
    </message>
</context>
<context>
    <name>WorldClockModel</name>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>Add time zones in Settings</source>
        <translation>Ajoutez des fuseaux horaires dans les paramètres</translation>
    </message>
    <message>
        <source>World Clocks · choose the cities in Settings → General</source>
        <translation>Horloges mondiales · choisissez les villes dans Paramètres → Général</translation>
    </message>
</context>
<context>
    <name>WorldClocksModel</name>
    <message numerus="yes">
        <source>Up to %n cities.</source>
        <translation>
            <numerusform>Jusqu&apos;à %n ville.</numerusform>
            <numerusform>Jusqu&apos;à %n villes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares a time zone with a city you already have.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1 a le même fuseau horaire qu&apos;une de vos villes.</translation>
    </message>
    <message>
        <source>%1: time zone not found.</source>
        <extracomment>%1 is a city&apos;s name.</extracomment>
        <translation>%1&#xa0;: fuseau horaire introuvable.</translation>
    </message>
</context>
<context>
    <name>WorldClocksPicker</name>
    <message>
        <source>Search for a city</source>
        <translation>Rechercher une ville</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Horloges mondiales</translation>
    </message>
    <message>
        <source>Add City</source>
        <translation>Ajouter une ville</translation>
    </message>
</context>
<context>
    <name>YourYearWidget</name>
    <message>
        <source>Your Year</source>
        <translation>Votre année</translation>
    </message>
    <message>
        <source>Set your birthday</source>
        <translation>Indiquez votre anniversaire</translation>
    </message>
</context>
</TS>
