"""Level titles and teaching comments: key -> (en, ru, de, fr, es, pt, hi)."""
import re

TEXTS = {
    # --- preset episode 1 ---
    "LevelTitle_Preset1": ("First Run", "Первый забег", "Erster Lauf", "Première course", "Primera carrera", "Primeira corrida", "पहली दौड़"),
    "LevelTitle_Preset2": ("Faster!", "Быстрее!", "Schneller!", "Plus vite !", "¡Más rápido!", "Mais rápido!", "और तेज़!"),
    "LevelTitle_Preset3": ("Your Choice", "Твой выбор", "Deine Wahl", "À toi de choisir", "Tú eliges", "Você escolhe", "तुम्हारी पसंद"),
    "LevelTitle_Preset4": ("Bits", "Биты", "Bits", "Bits", "Bits", "Bits", "बिट्स"),
    "LevelTitle_Preset5": ("Pick the Bits", "Собери биты", "Sammle die Bits", "Ramasse les bits", "Recoge los bits", "Pegue os bits", "बिट्स चुनो"),
    "LevelTitle_Preset6": ("Battery", "Батарейка", "Batterie", "Batterie", "Batería", "Bateria", "बैटरी"),
    "LevelTitle_Preset7": ("Full Charge", "Полный заряд", "Voll geladen", "Pleine charge", "Carga completa", "Carga total", "पूरा चार्ज"),
    "LevelTitle_Preset8": ("Glitch!", "Глюк!", "Glitch!", "Glitch !", "¡Glitch!", "Glitch!", "गड़बड़!"),
    "LevelTitle_Preset9": ("Mind the Gap", "Поймай момент", "Achte auf die Lücke", "Attention au créneau", "Cuidado con el hueco", "Espere a brecha", "मौका देखो"),
    "LevelTitle_Preset10": ("Bits Under Fire", "Биты под огнём", "Bits unter Beschuss", "Bits sous le feu", "Bits bajo fuego", "Bits sob fogo", "खतरे में बिट्स"),
    "LevelTitle_Preset11": ("Round and Round", "По кругу", "Im Kreis", "Tourne et tourne", "Vueltas y vueltas", "Voltas e voltas", "गोल-गोल"),
    "LevelTitle_Preset12": ("Loop of Bits", "Петля битов", "Bit-Schleife", "Boucle de bits", "Bucle de bits", "Laço de bits", "बिट्स का चक्कर"),
    "LevelTitle_Preset13": ("Let Me Out", "Выпусти меня", "Lass mich raus", "Laisse-moi sortir", "Déjame salir", "Me deixe sair", "मुझे निकालो"),
    "LevelTitle_Preset14": ("Take a Lap", "Круг почёта", "Eine Runde", "Un petit tour", "Da una vuelta", "Dê uma volta", "एक चक्कर"),
    "LevelTitle_Preset15": ("All Together", "Всё вместе", "Alles zusammen", "Tout ensemble", "Todo junto", "Tudo junto", "सब एक साथ"),
    "LevelTitle_Preset16": ("First Routine", "Первая программа", "Erste Routine", "Première routine", "Primera rutina", "Primeira rotina", "पहली रूटीन"),
    "LevelText_BatteryDrains": ("Running drains the battery.", "Бег разряжает батарейку.", "Laufen leert die Batterie.", "Courir vide la batterie.", "Correr gasta la batería.", "Correr gasta a bateria.", "दौड़ने से बैटरी घटती है।"),
    "LevelText_BatteryRefill": ("A battery fills it up again.", "Батарейка снова зарядит его.", "Eine Batterie lädt ihn wieder auf.", "Une batterie la recharge.", "Una batería la vuelve a llenar.", "Uma bateria recarrega tudo.", "बैटरी उसे फिर भर देती है।"),
    "LevelText_FullCharge": ("This node charges the battery full.", "Этот узел заряжает батарейку полностью.", "Dieser Knoten lädt die Batterie voll.", "Ce nœud recharge la batterie à fond.", "Este nodo carga la batería al máximo.", "Este nó carrega a bateria toda.", "यह नोड बैटरी पूरी भर देता है।"),
    "LevelText_Glitches": ("Glitches break the hero. Keep away!", "Глюки ломают героя. Держись подальше!", "Glitches zerstören den Helden. Weg da!", "Les glitchs cassent le héros. Évite-les !", "Los glitches rompen al héroe. ¡Aléjate!", "Glitches quebram o herói. Fique longe!", "गड़बड़ियाँ हीरो को तोड़ देती हैं। दूर रहो!"),
    "LevelText_Timing": ("The long way takes longer: pick your moment.", "Длинный путь дольше: выбери момент.", "Der lange Weg dauert länger: wähle den Moment.", "Le long chemin prend du temps : choisis ton moment.", "El camino largo tarda más: elige el momento.", "O caminho longo demora mais: escolha a hora.", "लंबा रास्ता ज़्यादा समय लेता है: सही पल चुनो।"),
    "LevelText_Loop": ("A loop sends the hero round its body, then lets it out.", "Петля гоняет героя по кругу, потом выпускает.", "Eine Schleife schickt den Helden im Kreis, dann lässt sie ihn raus.", "Une boucle fait tourner le héros, puis le laisse sortir.", "Un bucle hace girar al héroe y luego lo deja salir.", "Um laço faz o herói girar e depois o deixa sair.", "लूप हीरो को घुमाता है, फिर बाहर जाने देता है।"),
    "LevelText_ManualLoop": ("Tap the loop to let the hero out.", "Нажми на петлю, чтобы выпустить героя.", "Tippe auf die Schleife, um den Helden rauszulassen.", "Touche la boucle pour libérer le héros.", "Toca el bucle para dejar salir al héroe.", "Toque no laço para soltar o herói.", "हीरो को निकालने के लिए लूप पर टैप करो।"),
    "LevelText_TakeALap": ("Tap the loop to take a lap, tap again to leave.", "Нажми на петлю — будет круг, нажми ещё — выход.", "Tippe für eine Runde, tippe erneut zum Verlassen.", "Touche pour faire un tour, touche encore pour sortir.", "Toca para dar una vuelta y otra vez para salir.", "Toque para dar uma volta e de novo para sair.", "चक्कर के लिए टैप करो, निकलने के लिए फिर टैप करो।"),
    # --- preset episode 2 ---
    "LevelTitle_Preset17": ("Closed Gate", "Закрытые ворота", "Geschlossenes Tor", "Porte fermée", "Puerta cerrada", "Portão fechado", "बंद दरवाज़ा"),
    "LevelTitle_Preset18": ("Two Gates", "Двое ворот", "Zwei Tore", "Deux portes", "Dos puertas", "Dois portões", "दो दरवाज़े"),
    "LevelTitle_Preset19": ("Open Sesame", "Сезам, откройся", "Sesam, öffne dich", "Sésame, ouvre-toi", "Ábrete, sésamo", "Abre-te, sésamo", "खुल जा सिम सिम"),
    "LevelTitle_Preset20": ("Hold On", "Подожди", "Warte mal", "Attends", "Espera", "Espere", "रुको ज़रा"),
    "LevelTitle_Preset21": ("Jumpers", "Прыгуны", "Springer", "Sauteurs", "Saltadores", "Saltadores", "जंपर"),
    "LevelTitle_Preset22": ("Top Speed", "Максимальная скорость", "Höchstgeschwindigkeit", "Vitesse max", "Velocidad máxima", "Velocidade máxima", "सबसे तेज़"),
    "LevelTitle_Preset23": ("Rush", "Спешка", "Eile", "Vite, vite", "Prisa", "Pressa", "जल्दी करो"),
    "LevelTitle_Preset24": ("Gatekeeper", "Привратник", "Torwächter", "Gardien", "Guardián", "Porteiro", "द्वारपाल"),
    "LevelTitle_Preset25": ("Switchback", "Перещёлк", "Umschalter", "Aiguillage", "Cambio de vía", "Desvio", "पलटाव"),
    "LevelTitle_Preset26": ("Double Lock", "Двойной замок", "Doppelschloss", "Double verrou", "Doble cerrojo", "Tranca dupla", "दोहरा ताला"),
    "LevelTitle_Preset27": ("Laps for Speed", "Круги ради скорости", "Runden für Tempo", "Des tours pour la vitesse", "Vueltas para correr", "Voltas pela velocidade", "रफ़्तार के चक्कर"),
    "LevelTitle_Preset28": ("Timed Gate", "Ворота по таймеру", "Tor mit Timing", "Porte minutée", "Puerta a tiempo", "Portão no tempo", "समय का दरवाज़ा"),
    "LevelTitle_Preset29": ("Open and Close", "Открыть и закрыть", "Auf und zu", "Ouvrir et fermer", "Abrir y cerrar", "Abrir e fechar", "खोलो और बंद करो"),
    "LevelTitle_Preset30": ("Crossroads", "Перекрёсток", "Kreuzung", "Carrefour", "Encrucijada", "Encruzilhada", "चौराहा"),
    "LevelTitle_Preset31": ("Long Way Round", "Длинный путь", "Der lange Weg", "Le long détour", "El camino largo", "O caminho longo", "लंबा रास्ता"),
    "LevelTitle_Preset32": ("Gates and Glitches", "Ворота и глюки", "Tore und Glitches", "Portes et glitchs", "Puertas y glitches", "Portões e glitches", "दरवाज़े और गड़बड़ियाँ"),
    "LevelText_Input": ("A closed input holds the hero.", "Закрытый вход держит героя.", "Ein geschlossener Eingang hält den Helden auf.", "Une entrée fermée retient le héros.", "Una entrada cerrada detiene al héroe.", "Uma entrada fechada segura o herói.", "बंद इनपुट हीरो को रोक देता है।"),
    "LevelText_Switch": ("A switch node opens it.", "Узел-переключатель его откроет.", "Ein Schalterknoten öffnet ihn.", "Un nœud interrupteur l’ouvre.", "Un nodo interruptor la abre.", "Um nó interruptor a abre.", "स्विच नोड उसे खोल देता है।"),
    "LevelText_ManualInput": ("Tap the input to open it.", "Нажми на вход, чтобы открыть его.", "Tippe auf den Eingang, um ihn zu öffnen.", "Touche l’entrée pour l’ouvrir.", "Toca la entrada para abrirla.", "Toque na entrada para abri-la.", "इनपुट खोलने के लिए उस पर टैप करो।"),
    "LevelText_HoldOn": ("Close it, let the glitch pass, open it again.", "Закрой, пропусти глюк, открой снова.", "Schließ ihn, lass den Glitch vorbei, öffne wieder.", "Ferme, laisse passer le glitch, rouvre.", "Ciérrala, deja pasar el glitch y ábrela.", "Feche, deixe o glitch passar, abra de novo.", "बंद करो, गड़बड़ी जाने दो, फिर खोलो।"),
    "LevelText_Jumpers": ("Jumpers pass the hero on, like turns.", "Прыгуны передают героя дальше, как повороты.", "Springer reichen den Helden weiter wie Kurven.", "Les sauteurs font passer le héros, comme les virages.", "Los saltadores pasan al héroe, como las curvas.", "Saltadores passam o herói adiante, como curvas.", "जंपर मोड़ की तरह हीरो को आगे भेजते हैं।"),
    "LevelText_TopSpeed": ("The top speed counts, not the last one.", "Считается наибольшая скорость, а не последняя.", "Es zählt die Höchstgeschwindigkeit, nicht die letzte.", "C’est la vitesse max qui compte, pas la dernière.", "Cuenta la velocidad máxima, no la última.", "Vale a velocidade máxima, não a última.", "सबसे तेज़ रफ़्तार गिनी जाती है, आखिरी नहीं।"),
    "LevelText_OddEven": ("Each pass of the switch flips the input.", "Каждый проход через переключатель меняет вход.", "Jeder Schalterdurchgang kippt den Eingang.", "Chaque passage sur l’interrupteur bascule l’entrée.", "Cada paso por el interruptor cambia la entrada.", "Cada passagem pelo interruptor vira a entrada.", "स्विच से हर बार गुज़रने पर इनपुट पलटता है।"),
    "LevelText_HeroRuns": ("The hero runs along the paths by itself.", "Герой сам бежит по дорожкам.", "Der Held läuft von selbst die Pfade entlang.", "Le héros suit les chemins tout seul.", "El héroe corre solo por los caminos.", "O herói corre sozinho pelos caminhos.", "हीरो खुद ही रास्तों पर दौड़ता है।"),
    "LevelText_ReachFlag": ("The flag ends the level.", "Флажок — конец уровня.", "Die Flagge beendet das Level.", "Le drapeau termine le niveau.", "La bandera termina el nivel.", "A bandeira termina a fase.", "झंडे पर स्तर खत्म होता है।"),
    "LevelText_SpeedUp": ("This node speeds the hero up.", "Этот узел ускоряет героя.", "Dieser Knoten macht den Helden schneller.", "Ce nœud accélère le héros.", "Este nodo acelera al héroe.", "Este nó acelera o herói.", "यह नोड हीरो को तेज़ करता है।"),
    "LevelText_SlowDown": ("This one slows it down.", "А этот замедляет.", "Dieser bremst ihn.", "Celui-ci le ralentit.", "Este lo frena.", "Este o desacelera.", "यह उसे धीमा करता है।"),
    "LevelText_TwoWays": ("The fast way is on the right.", "Быстрый путь — справа.", "Der schnelle Weg ist rechts.", "Le chemin rapide est à droite.", "El camino rápido está a la derecha.", "O caminho rápido fica à direita.", "तेज़ रास्ता दाईं ओर है।"),
    "LevelText_CatchBits": ("Run into bits to collect them.", "Беги в биты, чтобы собрать их.", "Lauf in die Bits, um sie zu sammeln.", "Fonce sur les bits pour les ramasser.", "Choca con los bits para recogerlos.", "Encoste nos bits para coletá-los.", "बिट्स से टकराकर उन्हें इकट्ठा करो।"),
    "LevelText_MoreBits": ("More bits wait on the right.", "Справа ждут ещё биты.", "Rechts warten mehr Bits.", "D’autres bits attendent à droite.", "A la derecha esperan más bits.", "Mais bits esperam à direita.", "दाईं ओर और बिट्स हैं।"),
}

_ORDER = {"LevelTitle": 0, "LevelText": 1}


def order(key):
    m = re.match(r"(LevelTitle|LevelText)_(\D*)(\d*)", key)
    if not m:
        return (9, key)
    return (_ORDER[m.group(1)], m.group(2), int(m.group(3) or 0), key)
