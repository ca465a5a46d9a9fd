import type { TraductionActivite } from "./types";

// Spanish texts of the seasonal activities, laid over the French records by id.
// Variations are split on ";" here, so none of them holds a ",".

export const ACTS01: TraductionActivite = {
  titre: "Fotos de familia en la pared",
  materiel_texte: "Fotos de familia, fundas de plástico, cinta adhesiva",
  deroule:
    "1. Pedir a las familias, desde los primeros días, una o dos fotos de la familia: los padres, los hermanos, la mascota.\n" +
    "2. Meter cada foto en una funda transparente y pegarla en la pared a la altura de los ojos de los niños.\n" +
    "3. Sentarse frente a la pared con uno o dos niños y nombrar a cada persona: «Mira, esta es tu mamá, y este es tu hermano mayor».\n" +
    "4. Dejar que cada niño señale, nombre o cuente a su manera, sin insistir.\n" +
    "5. Volver a la pared durante el día cuando algún niño necesite consuelo, sobre todo en la despedida de la mañana.",
  benefices: "Ver a su familia en la pared tranquiliza al niño durante el periodo de adaptación y le ayuda a entender que sus padres vuelven. Nombrar a los suyos amplía el vocabulario y le anima a hablar.",
  variations: "Reunir las fotos en un pequeño álbum plastificado para llevarlo a todas partes; Añadir una foto de su casa o de su peluche; Jugar a «¿Quién es?» tapando una foto con un pañuelo",
  conseils_securite: "Pegar bien las fundas y fuera del alcance de la boca de los más pequeños: una esquina de cinta despegada se arranca y acaban mordisqueándola. Preguntar a las familias si aceptan que otras familias vean sus fotos.",
};

export const ACTS02: TraductionActivite = {
  titre: "Canción de buenos días con nombres",
  materiel_texte: "Pandereta",
  deroule:
    "1. Sentarse en corro sobre la alfombra, con los bebés en el regazo del adulto o recostados en un cojín.\n" +
    "2. Cantar con la melodía de «Martinillo»: «¿Dónde está Leo? ¿Dónde está Leo? ¡Aquí está! ¡Aquí está!», cambiando Leo por el nombre de cada niño, por turnos.\n" +
    "3. Acercar la pandereta al niño nombrado para que la toque, o tocarla suavemente por él si es muy pequeño.\n" +
    "4. Terminar con una estrofa para el peluche o para el niño que falta y un último «¡buenos días a todos!» cantado a coro.",
  benefices: "Oír su nombre cantado cada mañana da al niño su sitio en el grupo y suaviza la separación tras el verano. El ritual crea referencias que dan seguridad y trabaja el ritmo.",
  variations: "Cambiar la pandereta por un pañuelo bajo el que el niño se esconde y vuelve a aparecer; Cantar una estrofa para despedirse por la tarde; Nombrar también el color de la ropa de cada uno",
  conseils_securite: "No obligar nunca a un niño tímido: basta con cantarle a él, ya participará cuando esté preparado. Tocar la pandereta con suavidad cerca de los oídos de los bebés.",
};

export const ACTS03: TraductionActivite = {
  titre: "Huellas de manos de inicio de curso",
  materiel_texte: "Témpera, pincel, hojas de papel, plato, toallitas",
  deroule:
    "1. Preparar la témpera en un plato, una hoja con el nombre del niño y la fecha del día, y las toallitas a mano.\n" +
    "2. Pasar el pincel con témpera por la palma del niño contándole lo que siente: está fría, hace cosquillas.\n" +
    "3. Apoyar su mano plana sobre la hoja, presionar dedo a dedo y levantarla de una vez: «¡Mira, tu mano!».\n" +
    "4. Limpiar enseguida la mano y dejar que el niño observe su huella, que la compare con las de los demás o con la mano del adulto.\n" +
    "5. Dejar secar y guardar la hoja para repetir la huella en junio y ver cuánto ha crecido la mano.",
  benefices: "Guardar una huella con fecha valora al niño y permite ver con él y con su familia todo lo que ha avanzado durante el curso. La pintura sobre la piel es además una experiencia sensorial intensa.",
  variations: "Hacer la huella del pie con los bebés que aún no andan; Convertir la huella en un erizo o en un árbol con unos trazos de rotulador; Reunir todas las manos del grupo en un gran cartel de bienvenida",
  conseils_securite: "Usar pintura lavable y no tóxica apta para niños pequeños y sujetar la muñeca de los bebés, que se llevan enseguida la mano a la boca. Probar antes en una zona pequeña si hay eccema.",
};

export const ACTS04: TraductionActivite = {
  titre: "Caja de recuerdos del verano",
  materiel_texte: "Caja de zapatos, conchas, sombrero de paja, gafas de sol, toalla de playa, fotos de vacaciones",
  deroule:
    "1. Reunir en una caja objetos del verano: conchas grandes, un sombrero de paja, gafas de sol, una toalla de playa y fotos de vacaciones traídas por las familias.\n" +
    "2. Abrir la caja delante de los niños sentados en corro y sacar los objetos uno a uno, despacio, para crear expectación.\n" +
    "3. Dejar que los toquen, los sopesen, se prueben el sombrero o las gafas y escuchen el mar dentro de una caracola.\n" +
    "4. Mirar las fotos de cada uno e invitarle a contar o a señalar: el mar, la montaña, la piscina, los abuelos.\n" +
    "5. Cerrar la caja y dejarla unos días en el rincón tranquilo para que los niños vuelvan a ella libremente.",
  benefices: "Los objetos conocidos del verano unen las vacaciones con la vuelta a casa de la cuidadora. Tocar y contar ayuda a los niños a poner palabras a lo que han vivido.",
  variations: "Pedir a cada familia que traiga un objeto de sus vacaciones; Esconder los objetos en una bolsa y adivinarlos al tacto; Pegar las fotos en un gran cuaderno de las vacaciones",
  conseils_securite: "Elegir conchas más grandes que un puño, sin bordes cortantes, y vaciar el fondo de la caja de cualquier grano de arena o trocito suelto: todo lo que cabe por un tubo de papel higiénico puede asfixiar a un niño menor de 3 años.",
};

export const ACTS05: TraductionActivite = {
  titre: "Zambullida en las hojas secas",
  materiel_texte: "Rastrillo, lona, cubo",
  deroule:
    "1. Elegir un rincón del jardín o del parque cubierto de hojas secas y revisar el suelo: ni ramas, ni piedras, ni excrementos.\n" +
    "2. Rastrillar las hojas en un gran montón, con los niños recogiendo a manos llenas o con un rastrillo pequeño.\n" +
    "3. Enseñar cómo dejarse caer sentado en el montón y luego dejar que cada uno salte, se tumbe o entierre las piernas.\n" +
    "4. Lanzar puñados de hojas al aire y escuchar el ruido que hacen al caer y al crujir bajo los pies.\n" +
    "5. Terminar juntando las hojas en la lona para llevarlas al compost o al pie de los setos.",
  benefices: "Saltar, rodar y lanzar en un montón de hojas pone en juego todo el cuerpo y el equilibrio sobre un suelo mullido. Los niños descubren los sonidos, los olores y los colores del otoño.",
  variations: "Buscar una hoja de cada color en el montón; Esconder un peluche entre las hojas y encontrarlo; Con los bebés: sentarlos al borde del montón y dejar caer una lluvia de hojas sobre sus piernas",
  conseils_securite: "Revisar el montón antes de dejar que los niños se tiren (palos, zarzas, cristales, cacas) y usar solo hojas secas: un montón mojado resbala y se enmohece. Vigilar a los más pequeños, que se llevan las hojas a la boca.",
};

export const ACTS06: TraductionActivite = {
  titre: "Clasificar tesoros de otoño",
  materiel_texte: "Castañas, bellotas, piñas, hojas secas, cuencos, cesta",
  deroule:
    "1. Traer del paseo una cesta de castañas, bellotas, piñas y hojas, cepillarlas y dejarlas secar.\n" +
    "2. Poner delante de los niños cuatro cuencos, cada uno marcado con un ejemplar de su grupo: una castaña, una bellota, una piña, una hoja.\n" +
    "3. Mezclar los tesoros en la cesta e invitar a los niños a poner cada uno en su cuenco.\n" +
    "4. Contar con los niños lo que hay en cada cuenco y comparar: «Hay más castañas que piñas».\n" +
    "5. Proponer después clasificar por tamaño o por color, dejando que cada niño explique su elección.",
  benefices: "Clasificar según un criterio y luego cambiarlo ejercita la observación y las primeras nociones de categoría y cantidad. Coger objetos pequeños afina la pinza de los dedos.",
  variations: "Ordenar las castañas de la más pequeña a la más grande; Meter los tesoros en una caja con ranura; Encontrar al tacto dentro de una bolsa el objeto que nombra el adulto",
  conseils_securite: "Castañas y bellotas no son para comer y tienen el tamaño de un bocado: reservar la actividad a los mayores de 3 años, quedarse a su lado, contar los objetos antes y después y lavarse las manos al terminar. Apartar los erizos que pinchan.",
};

export const ACTS07: TraductionActivite = {
  titre: "Vidriera de hojas de otoño",
  materiel_texte: "Plástico adhesivo transparente, cinta adhesiva, hojas secas, cesta",
  deroule:
    "1. Recortar un rectángulo grande de plástico adhesivo transparente y fijarlo al cristal de la ventana con cinta adhesiva, con la cara que pega hacia la habitación.\n" +
    "2. Poner al lado una cesta de hojas secas, pequeñas y grandes, de todos los colores.\n" +
    "3. Enseñar cómo coger una hoja entre el pulgar y el índice y apretarla sobre la superficie que pega.\n" +
    "4. Dejar que cada niño componga a su gusto, nombrando los colores y escuchando el ruidito del plástico que se engancha.\n" +
    "5. Cubrir con una segunda lámina adhesiva para conservar la vidriera, que deja pasar la luz.",
  benefices: "Coger una hoja y apretarla sobre una superficie adhesiva afina la pinza y la coordinación ojo-mano, sin pegamento ni pincel. Los niños observan los colores y los nervios de las hojas a contraluz.",
  variations: "Añadir pétalos o briznas de hierba; Recortar el plástico adhesivo en forma de árbol o de erizo; Con los más pequeños: poner el plástico en el suelo con la cara adhesiva hacia arriba",
  conseils_securite: "Elegir hojas secas y limpias y vigilar a los bebés que se las llevan a la boca. Fijar bien el plástico para que no se despegue ni se quede pegado a la cara.",
};

export const ACTS08: TraductionActivite = {
  titre: "Recogida de hojas en el jardín",
  materiel_texte: "Cestas, bolsas de tela, lupa",
  deroule:
    "1. Dar a cada niño una cestita o una bolsa de tela y salir al jardín o al parque cercano.\n" +
    "2. Pararse debajo de distintos árboles para mirar las hojas que aún cuelgan y las que ya se han caído.\n" +
    "3. Recoger hojas de formas y colores distintos: amarillas, rojas, marrones, todavía verdes.\n" +
    "4. Observar una hoja con la lupa, seguir sus nervios con el dedo y arrugarla para oírla crujir.\n" +
    "5. A la vuelta, extender lo recogido y elegir las hojas más bonitas para secarlas entre dos libros gordos.",
  benefices: "La recogida hace vivir el cambio de estación a través de los sentidos y de la observación de la naturaleza cercana. Caminar, agacharse y recoger trabajan además el equilibrio.",
  variations: "Recoger también bellotas y piñas con los mayores de 3 años; Buscar una hoja tan grande como su mano; Fotografiar el mismo árbol cada mes",
  conseils_securite: "Conocer el recorrido de antemano, dejar de lado las hojas sucias y las setas y lavarse las manos a la vuelta. No dejar recoger bayas ni semillas a los niños que todavía se lo llevan todo a la boca.",
};

export const ACTS09: TraductionActivite = {
  titre: "Botes de olores",
  materiel_texte: "Botes con tapa, rama de canela, vaina de vainilla, naranja, hierbabuena",
  deroule:
    "1. Preparar cuatro o cinco botes opacos, cada uno con un olor de cocina (rama de canela, vaina de vainilla, piel de naranja, hierbabuena fresca), y cerrarlos con una tapa agujereada.\n" +
    "2. Acercar los botes uno a uno a la nariz del niño, sin forzarle, y observar cómo reacciona.\n" +
    "3. Abrir después cada bote para enseñar el ingrediente, nombrarlo, tocarlo y olerlo más de cerca.\n" +
    "4. Con los mayores, mezclar los botes y buscar cuál huele como la naranja pelada de la merienda.",
  benefices: "Oler y nombrar olores conocidos despierta un sentido que a menudo se olvida y amplía el vocabulario. Es una bonita forma de empezar la semana del gusto, una cita francesa de octubre, incluso con los niños que no quieren probar nada.",
  variations: "Asociar cada bote con la foto del alimento; Oler olores del jardín como la hierba cortada o la lavanda; Buscar los dos botes que huelen igual",
  conseils_securite: "Cerrar bien los botes para que nadie pueda tragarse nada, no usar ningún aceite esencial y evitar la pimienta o la guindilla, que irritan la nariz. Lavarse las manos después de tocar las especias.",
};

export const ACTS10: TraductionActivite = {
  titre: "Cata de manzanas",
  materiel_texte: "Manzanas, cuchillo, tabla de cortar, rallador, platos",
  deroule:
    "1. Lavar y presentar enteras tres o cuatro manzanas de variedades distintas: una verde ácida, una roja dulce, una amarilla.\n" +
    "2. Dejar que toquen y huelan cada manzana y comparar el color, el tamaño y el peso.\n" +
    "3. Fuera del alcance de los niños, cortar láminas finas (o rallar la manzana para los más pequeños) y ponerlas en un plato por variedad.\n" +
    "4. Probar las variedades una tras otra, poniendo palabras al sabor: dulce, ácida, crujiente, jugosa, blandita.\n" +
    "5. Preguntar a cada uno cuál prefiere, sin obligar nunca a probar, y terminar los trozos en la merienda.",
  benefices: "Comparar varias variedades de una misma fruta afina el gusto y da palabras para decir lo que se siente. Probar sin obligación ayuda a los niños desconfiados a descubrir alimentos nuevos.",
  variations: "Hacer la misma cata con peras o zanahorias; Comparar la manzana cruda con la manzana asada; Probar con los ojos cerrados y adivinar el color",
  conseils_securite: "Antes de los 3 años, rallar la manzana o cortarla en láminas muy finas y sin piel: los trozos crudos y duros están entre los alimentos que más atragantamientos causan. Niños sentados durante toda la cata y cuchillo fuera de su alcance.",
};

export const ACTS11: TraductionActivite = {
  titre: "Compota de manzana casera",
  materiel_texte: "Manzanas, canela, cazo, cuchillos de punta redonda, tabla de cortar, machacador de patatas, delantales",
  deroule:
    "1. Lavarse las manos, ponerse los delantales y lavar las manzanas con los niños.\n" +
    "2. El adulto pela las manzanas y las corta en cuartos, que los niños trocean en dados con el cuchillo de punta redonda sobre una tabla.\n" +
    "3. Echar los trozos en el cazo con un poco de agua y una pizca de canela, que cada uno huele antes de echarla.\n" +
    "4. Cocer unos veinte minutos fuera de su alcance, mirando de lejos cómo la manzana se va ablandando.\n" +
    "5. Cuando la compota se haya enfriado, dejar que cada uno aplaste su parte con el machacador y tomarla en la merienda.",
  benefices: "Ver cómo una fruta cruda se convierte en compota muestra de forma concreta lo que hace la cocción. Cortar y aplastar trabajan la fuerza y la precisión de las manos.",
  variations: "Añadir una pera o un membrillo; Triturar la compota para los más pequeños; Comparar una compota con canela y otra sin ella",
  conseils_securite: "El fuego, la placa y el cazo quedan fuera del alcance de los niños. Dejar templar la compota y comprobar la temperatura con una cuchara antes de servirla.",
};

export const ACTS12: TraductionActivite = {
  titre: "Pintar una calabaza de verdad",
  materiel_texte: "Calabaza, témpera, pinceles gruesos, esponjas, mantel de hule, delantales",
  deroule:
    "1. Cubrir el suelo o la mesa con un mantel de hule, ponerse los delantales y colocar en el centro la calabaza lavada y seca.\n" +
    "2. Dejar primero que toquen la calabaza: su piel lisa o con bultos, el tallo duro, lo que pesa cuando intentan levantarla.\n" +
    "3. Ofrecer dos o tres colores en platos, con pinceles gruesos y esponjas.\n" +
    "4. Dejar que los niños pinten libremente alrededor, girando la calabaza para descubrir las partes que aún están sin pintar.\n" +
    "5. Dejar secar junto a una ventana y colocar la calabaza en la entrada para recibir a las familias.",
  benefices: "Pintar sobre una superficie redondeada obliga a ajustar el gesto y el pincel, lo que desarrolla la coordinación. Tocar y sopesar la calabaza añade un verdadero descubrimiento sensorial.",
  variations: "Pegar gomets en lugar de pintar; Pintar con los dedos con los más pequeños; Pintar varias calabacitas de formas distintas",
  conseils_securite: "Calzar la calabaza sobre un paño para que no ruede sobre los pies de los niños. Pintura lavable y no tóxica, y vigilar los dedos que van a la boca.",
};

export const ACTS13: TraductionActivite = {
  titre: "Dentro de la calabaza",
  materiel_texte: "Calabaza, cuchillo de cocina, barreño, cucharas, colador, mantel",
  deroule:
    "1. Fuera del alcance de los niños, cortar una tapa en la parte de arriba de la calabaza y guardar enseguida el cuchillo.\n" +
    "2. Colocar la calabaza abierta en un barreño, sobre un mantel, e invitar a los niños a mirar y oler el interior.\n" +
    "3. Dejar que metan las manos en la pulpa llena de hebras, que tiren de ella y la aplasten, y poner palabras: se pega, está mojada, está fría.\n" +
    "4. Buscar las pepitas con los dedos o con una cuchara y echarlas en un colador.\n" +
    "5. Enjuagar las pepitas en el colador y dejarlas secar para sembrarlas en primavera o dárselas a los pájaros.",
  benefices: "La pulpa pegajosa y las pepitas resbaladizas ofrecen una experiencia táctil muy intensa, que a algunos niños les encanta y que otros van conociendo con la punta del dedo. También es la ocasión de descubrir de dónde salen las semillas.",
  variations: "Ofrecer una cuchara a los niños que no se atreven a tocar; Contar las pepitas recogidas; Guardar la pulpa para la crema de la comida",
  conseils_securite: "Solo el adulto usa el cuchillo. Las pepitas crudas tienen el tamaño de un bocado para los pequeños: no perder de vista las bocas y no dejarlas nunca a su alcance después del juego.",
};

export const ACTS14: TraductionActivite = {
  titre: "Cocinitas: sopa de calabaza",
  materiel_texte: "Cocinita de juguete, cazuela, cucharón, cuencos, calabazas decorativas, delantales",
  deroule:
    "1. Preparar el rincón de las cocinitas con una cazuela grande, un cucharón, cuencos y algunas calabazas decorativas.\n" +
    "2. Presentar las calabazas nombrándolas (calabaza naranja, calabaza violín, bonetera) y contar que en otoño se hace sopa con ellas.\n" +
    "3. Dejar que los niños las «pelen», las «corten», llenen la cazuela, remuevan con el cucharón y sirvan.\n" +
    "4. Aceptar los cuencos que nos ofrecen, probar de mentira y comentar: «¡Está calentita! ¿Le echamos un poco más de sal?».\n" +
    "5. Retirarse poco a poco para que el juego siga entre los niños y luego recoger con ellos.",
  benefices: "Imitar la cocina de los adultos ayuda a los niños a entender el mundo que les rodea y enriquece sus intercambios. Servir a los demás, esperar su turno y compartir el cucharón ponen en práctica las primeras normas sociales.",
  variations: "Añadir verduras de tela; Convertir el rincón en un mercado de otoño con una balanza; Preparar después una sopa de verdad y probarla en la comida",
  conseils_securite: "Las calabazas decorativas no se comen: elegirlas bastante grandes y retirarlas si un niño intenta morderlas. Comprobar que los cacharros de las cocinitas no estén rotos ni sean demasiado pequeños.",
};

export const ACTS15: TraductionActivite = {
  titre: "Las cinco calabacitas",
  materiel_texte: "Fieltro naranja, tijeras, cesta",
  deroule:
    "1. Recortar de antemano cinco calabazas en fieltro naranja y esconderlas en una cesta.\n" +
    "2. Recitar despacio: «Cinco calabacitas en el huerto están, una se va rodando y ya no vuelve más…», quitando una calabaza en cada estrofa.\n" +
    "3. Repetir contando con los dedos de la mano, que se van doblando uno a uno, hasta «¡Ya no quedan calabazas en el huerto!».\n" +
    "4. Dar después las calabazas a los niños para que las hagan rodar, saltar o esconderse mientras se vuelve a empezar.",
  benefices: "La repetición y los gestos ayudan a recordar la retahíla y a decirla con el adulto. Quitar una calabaza en cada estrofa recorre los números del cinco al cero.",
  variations: "Cambiar las calabazas por cinco hojas de otoño; Dejar que un niño quite la calabaza en cada estrofa; Susurrar las estrofas y cantar fuerte la última",
  conseils_securite: "",
};

export const ACTS16: TraductionActivite = {
  titre: "Farolillo de papel de seda",
  materiel_texte: "Tarros de plástico, papel de seda, cola blanca, pinceles gruesos, velas LED, cordel",
  deroule:
    "1. Rasgar con los niños trozos de papel de seda de varios colores y juntarlos en una caja.\n" +
    "2. Untar de cola una parte del tarro con el pincel grueso y dejar que el niño vaya poniendo encima sus trozos de papel.\n" +
    "3. Seguir hasta cubrir todo el tarro superponiendo los colores y dar una última capa de cola por encima.\n" +
    "4. Cuando la cola esté seca, atar un asa de cordel alrededor del cuello del tarro; los nudos los hace el adulto.\n" +
    "5. Meter una vela LED en el tarro, correr las cortinas y admirar cómo se encienden los colores.",
  benefices: "Rasgar, colocar y alisar el papel fino trabaja la precisión de los dedos. El farolillo encendido en la penumbra regala un momento de calma y asombro y prepara el desfile de farolillos.",
  variations: "Meter hojas de otoño entre dos capas de papel; Usar un vaso de cartón con los más pequeños; Añadir gomets en forma de estrella",
  conseils_securite: "Solo velas LED, nunca una llama, y comprobar que la tapa de las pilas está atornillada: tragarse una pila de botón es una urgencia grave. Mejor un tarro de plástico que uno de cristal.",
};

export const ACTS17: TraductionActivite = {
  titre: "Pequeño desfile de farolillos",
  materiel_texte: "Farolillos, velas LED, linternas, chalecos reflectantes",
  deroule:
    "1. Al final de la tarde, cuando empieza a oscurecer, ponerse abrigos y gorros y encender las velas LED de los farolillos.\n" +
    "2. Aprender una canción corta de farolillos, conocida o inventada, y cantarla una primera vez dentro de casa.\n" +
    "3. Salir en fila despacio, farolillo en mano, por el pasillo a oscuras, por el jardín o por la acera.\n" +
    "4. Pararse de vez en cuando para levantar los farolillos, cantar, mirar las luces de los demás y las primeras estrellas.\n" +
    "5. Volver al calor de casa y colocar todos los farolillos encendidos en una estantería para admirar todas las luces juntas.",
  benefices: "Caminar juntos cantando, con su luz en la mano, deja un recuerdo muy intenso y un verdadero sentimiento de pertenencia al grupo. Los niños se acostumbran a la oscuridad en una compañía que les da seguridad.",
  variations: "Hacer el desfile por la casa con las persianas bajadas; Invitar a las familias a unirse al desfile a la hora de la recogida; Atar un cascabel a cada farolillo",
  conseils_securite: "Solo luces LED. Fuera, ponerles un chaleco reflectante, ir siempre por la acera, dar la mano a los más pequeños y contar a los niños al salir y al volver.",
};

export const ACTS18: TraductionActivite = {
  titre: "Teatro de sombras con linterna",
  materiel_texte: "Linterna, sábana, siluetas de animales de cartón, palitos",
  deroule:
    "1. Colgar una sábana blanca entre dos sillas, o apuntar a una pared clara, y dejar la habitación en penumbra.\n" +
    "2. Hacer aparecer con la linterna la sombra de la mano y luego la de siluetas de animales recortadas y pegadas en palitos.\n" +
    "3. Contar una historia sencilla, por ejemplo la de un erizo que busca un refugio para el invierno, moviendo las sombras.\n" +
    "4. Invitar a los niños a ponerse detrás de la sábana para mover las siluetas mientras otro sujeta la linterna con el adulto.\n" +
    "5. Jugar con la distancia: la sombra crece cuando nos acercamos a la linterna y se encoge cuando nos alejamos.",
  benefices: "Las sombras cautivan a los niños y les invitan a contar, a imaginar y a representar un papel. Jugando, descubren también la relación entre la luz, el objeto y su sombra.",
  variations: "Hacer sombras con las manos y con todo el cuerpo; Adivinar qué animal se esconde detrás de la sábana; Usar objetos de todos los días como un tenedor o un colador",
  conseils_securite: "Palitos con las puntas redondeadas y siluetas bien pegadas. No apuntar nunca la luz a los ojos y dejar una lucecita encendida para los niños a los que la oscuridad inquieta.",
};

export const ACTS19: TraductionActivite = {
  titre: "Árbol de Navidad con gomets",
  materiel_texte: "Gomets, papel verde, tijeras, rotuladores",
  deroule:
    "1. Dibujar y recortar un gran abeto en papel verde, uno por niño o uno solo para el grupo, pegado en la pared.\n" +
    "2. Presentar planchas de gomets redondos y de estrella, levantando un poco el borde de cada uno para los más pequeños.\n" +
    "3. Enseñar cómo despegar un gomet con la punta de los dedos y ponerlo en una rama: «¡Una bola para el árbol!».\n" +
    "4. Dejar que cada uno decore a su gusto, contar las bolas, nombrar los colores y poner la estrella arriba del todo.\n" +
    "5. Colgar los árboles en la entrada o dárselos a las familias para casa.",
  benefices: "Despegar y pegar un gomet afina la pinza de los dedos y la precisión del gesto. Cada niño crea un adorno de fiesta del que se siente orgulloso.",
  variations: "Cambiar los gomets por tapones mojados en pintura; Pegar hebras de lana a modo de guirnalda; Decorar un gran árbol de todos en la puerta",
  conseils_securite: "Los gomets se despegan de los dedos y se tragan con facilidad: quedarse al lado de los menores de 3 años y recoger los que se caen.",
};

export const ACTS20: TraductionActivite = {
  titre: "Galletas navideñas de canela",
  materiel_texte: "Harina de trigo (gluten), mantequilla, azúcar, 1 huevo, leche, canela, bol grande, rodillo, cortapastas, bandeja de horno",
  deroule:
    "1. Lavarse las manos, ponerse los delantales y echar por turnos en un bol grande 250 g de harina, 125 g de mantequilla blanda, 80 g de azúcar, un huevo y una cucharadita de canela.\n" +
    "2. Amasar a manos llenas hasta formar una bola, añadiendo un poco de leche si la masa se desmigaja.\n" +
    "3. Estirar la masa con el rodillo sobre la mesa enharinada, cada uno a su turno, y cortar formas con los cortapastas.\n" +
    "4. Colocar las galletas en la bandeja y hornearlas de 10 a 12 minutos a 180 °C, fuera del alcance de los niños.\n" +
    "5. Dejar enfriar, oler la canela y probar algunas galletas, guardando las demás para regalar.",
  benefices: "Medir, echar, amasar y cortar ponen en juego todos los sentidos y la motricidad fina. Los niños ven cómo la masa se transforma y después comparten lo que han preparado.",
  variations: "Cambiar la canela por ralladura de naranja; Decorar con un glaseado de azúcar glas; Hacer galletas con forma de árbol o de estrella para colgar",
  conseils_securite: "Alérgenos: gluten (harina de trigo), leche y mantequilla, huevo. Comprobar las alergias de los niños presentes antes de empezar. El horno y la bandeja caliente son cosa del adulto, y la masa cruda, que lleva huevo, no se prueba.",
};

export const ACTS21: TraductionActivite = {
  titre: "Orquesta de cascabeles",
  materiel_texte: "Pulseras de cascabeles, campanillas, altavoz",
  deroule:
    "1. Repartir pulseras de cascabeles para la muñeca o el tobillo y campanillas para sujetar con la mano.\n" +
    "2. Agitar suavemente, luego fuerte y luego nada, y dejar que los niños imiten.\n" +
    "3. Poner un villancico y tocar al ritmo, sentados o de pie, bailando los que ya andan.\n" +
    "4. Jugar a las estatuas: cuando se corta la música, todos se quedan quietos y los cascabeles se callan.\n" +
    "5. Terminar susurrando y dejando los instrumentos uno a uno en una caja para volver a la calma.",
  benefices: "Agitar y parar el sonido en el momento justo desarrolla la escucha, el ritmo y el control del gesto. El tintineo de los cascabeles crea un ambiente de fiesta al alcance incluso de los más pequeños.",
  variations: "Esconder un cascabel en un calcetín y encontrarlo por el sonido; Alternar tocar muy suave y tocar muy fuerte; Acompañar una canción cantada sin grabación",
  conseils_securite: "Comprobar antes de cada sesión que los cascabeles están bien cosidos o engastados: sueltos, se tragan. No dejar a un bebé solo con una pulsera de cascabeles.",
};

export const ACTS22: TraductionActivite = {
  titre: "Paquetes regalo para los peluches",
  materiel_texte: "Papel de periódico, papel de regalo, cinta adhesiva, cajas vacías, peluches",
  deroule:
    "1. Reunir cajas vacías, papel de periódico o papel de regalo reutilizado y trozos de cinta adhesiva ya cortados, pegados al borde de la mesa.\n" +
    "2. Explicar que los peluches van a recibir un regalo y elegir con los niños un juguete pequeño para meter en cada caja.\n" +
    "3. Ayudar a cada niño a poner la caja sobre el papel, doblar los bordes y pegar los trozos de cinta, sin buscar la perfección.\n" +
    "4. Entregar los paquetes a los peluches sentados en corro y abrirlos haciendo teatro: «¡Oh, una pelota!».\n" +
    "5. Volver a empezar cambiando los papeles: ahora es el peluche quien le hace un regalo al niño.",
  benefices: "Envolver y desenvolver piden habilidad y paciencia, y representar la espera de las fiestas ayuda a vivir una época cargada de emociones. Hacerle un regalo a su peluche ya es pensar en el otro.",
  variations: "Envolver con un pañuelo anudado con los más pequeños; Adivinar el juguete tocándolo a través del papel; Dejar todos los paquetes al pie de un árbol de cartón",
  conseils_securite: "No dejar cintas ni cordeles a su alcance después del juego: nunca alrededor del cuello ni en la cuna. Evitar las grapas y los papeles con purpurina, que acaban en la boca.",
};

export const ACTS23: TraductionActivite = {
  titre: "Corona de rey para decorar",
  materiel_texte: "Cartulina dorada, gomets, rotuladores, papel brillante, grapadora",
  deroule:
    "1. Recortar de antemano tiras almenadas de cartulina dorada o amarilla, algo más largas que el contorno de la cabeza de cada niño.\n" +
    "2. Ofrecer gomets, rotuladores gruesos y trozos de papel brillante para decorar su tira.\n" +
    "3. Dejar que cada niño decore libremente nombrando los colores y las formas, y escribir su nombre por dentro.\n" +
    "4. Ajustar la corona a la cabeza del niño y cerrarla con cinta adhesiva o con grapas puestas con las puntas hacia fuera.\n" +
    "5. Llevar las coronas a la merienda de la galette y hacer una foto de la corte real.",
  benefices: "Decorar su propio complemento de fiesta estimula la creatividad y la motricidad fina. Llevar su corona refuerza la autoestima del niño y le invita al juego de roles.",
  variations: "Añadir plumas o purpurina adhesiva; Hacer una corona de papel más flexible para los más pequeños; Fabricar también una corona para el peluche",
  conseils_securite: "Solo el adulto usa la grapadora y comprueba que ninguna punta sobresale hacia la cabeza. Quitar la corona antes de la siesta.",
};

export const ACTS24: TraductionActivite = {
  titre: "Galette de Reyes de manzana",
  materiel_texte: "Láminas de hojaldre de mantequilla y harina de trigo (gluten), compota de manzana, 1 huevo, leche, pincel de cocina, tenedor, bandeja de horno",
  deroule:
    "1. Lavarse las manos y extender una primera lámina de hojaldre sobre la bandeja del horno.\n" +
    "2. Dejar que los niños extiendan la compota de manzana con la cuchara en el centro, dejando libre un borde de dos dedos de ancho.\n" +
    "3. Poner la segunda lámina encima, sellar los bordes apretando con la punta de los dedos y pintar con la yema de huevo batida con un poco de leche.\n" +
    "4. Dibujar un enrejado con el dorso de un tenedor y hornear unos 30 minutos a 200 °C, fuera del alcance de los niños.\n" +
    "5. Repartir la galette templada: el más pequeño, con los ojos tapados, dice para quién es cada trozo.",
  benefices: "Preparar la galette des rois, el pastel de hojaldre con el que en Francia se celebran los Reyes, hace vivir una tradición de enero y la alegría de compartir lo que se ha cocinado. Extender, colocar y apretar trabajan la motricidad fina.",
  variations: "Añadir trocitos de pera a la compota; Sortear el rey con una tarjeta con corona escondida bajo un plato; Hacer galettes pequeñas individuales",
  conseils_securite: "Nada de haba ni figurita en la galette de los más pequeños, por el riesgo de atragantamiento: elegir al rey de otra manera. Alérgenos: gluten (trigo), leche y mantequilla, huevo; comprobar las alergias de los niños presentes. El horno y la bandeja caliente quedan fuera de su alcance.",
};

export const ACTS25: TraductionActivite = {
  titre: "El rey y la reina del día",
  materiel_texte: "Coronas, capas, pañuelos, silla, cojín, espejo",
  deroule:
    "1. Preparar un trono con una silla y un cojín, y un baúl de disfraces: coronas, capas, pañuelos grandes.\n" +
    "2. Dejar que cada uno elija su disfraz, ayudarle a vestirse y a mirarse en el espejo.\n" +
    "3. Invitar a cada niño, por turnos, a sentarse en el trono mientras los demás saludan al rey o a la reina con una reverencia.\n" +
    "4. El rey o la reina da una orden sencilla que todos cumplen: «¡Todos a saltar!», «¡Todos a dormir!».\n" +
    "5. Cambiar de soberano hasta que hayan pasado todos y guardar los disfraces en el baúl.",
  benefices: "Disfrazarse y representar un papel permite probar otro lugar que el suyo y afirmarse delante del grupo. Dar y seguir consignas sencillas trabaja el lenguaje y la escucha.",
  variations: "Desfilar en cortejo real con música; Jugar al rey mudo que da sus órdenes con gestos; Coronar también a los peluches",
  conseils_securite: "Ningún cordón ni lazo alrededor del cuello: mejor capas con cierre de velcro o pañuelos simplemente apoyados sobre los hombros. Comprobar que el trono es estable.",
};

export const ACTS26: TraductionActivite = {
  titre: "Cubitos de colores que se derriten",
  materiel_texte: "Cubitera, colorante alimentario, barreño, pipetas, toalla",
  deroule:
    "1. La víspera, llenar una cubitera con agua teñida con unas gotas de colorante alimentario y meterla en el congelador.\n" +
    "2. Extender una toalla, poner encima un barreño poco hondo y vaciar dentro los cubitos delante de los niños.\n" +
    "3. Dejar que toquen, cojan y deslicen los cubitos, poniendo palabras a las sensaciones: frío, resbaladizo, duro, mojado.\n" +
    "4. Observar los hilos de color que aparecen al derretirse y cómo se mezclan los colores en el fondo del barreño.\n" +
    "5. Dar a los mayores agua templada con una pipeta para derretirlos más deprisa y comparar con el agua fría.",
  benefices: "Manipular el hielo hace descubrir el frío, el paso de sólido a líquido y la mezcla de colores. Los niños observan, comparan y describen lo que ven.",
  variations: "Congelar pétalos u hojas dentro de los cubitos; Derretir los cubitos fuera sobre la nieve; Dibujar en una hoja grande frotando los cubitos de colores",
  conseils_securite: "Preparar cubitos grandes que un bebé no pueda meterse enteros en la boca y quedarse a su lado. Limitar el contacto prolongado con el hielo, secar las manos y vaciar el barreño en cuanto acabe el juego.",
};

export const ACTS27: TraductionActivite = {
  titre: "La marcha de los pingüinos",
  materiel_texte: "Sábana, pelotas, colchoneta",
  deroule:
    "1. Extender una sábana blanca a modo de placa de hielo y enseñar una imagen de pingüinos que caminan balanceándose.\n" +
    "2. Caminar como ellos, con los brazos pegados al cuerpo y los pies separados, balanceándose de un lado a otro, y luego deslizarse tumbados boca abajo sobre el hielo.\n" +
    "3. Sujetar una pelota pequeña entre las rodillas y avanzar a pasitos sin soltarla, como el pingüino que protege a su cría.\n" +
    "4. Terminar todos apretujados en el centro del hielo para darse calor, como la colonia bajo el viento helado.",
  benefices: "Caminar a pasitos balanceándose y llevar una pelota sin soltarla trabajan el equilibrio y la coordinación. Los niños descubren un animal del frío imitándolo.",
  variations: "Caminar como un pingüino a lo largo de una línea marcada en el suelo; Hacer carreras de pingüinos boca abajo; Con los bebés: mecerlos de un lado a otro sobre las rodillas del adulto",
  conseils_securite: "Despejar el espacio y jugar descalzos o con zapatillas antideslizantes. Sobre baldosa, poner la sábana encima de una colchoneta para que no resbale.",
};

export const ACTS28: TraductionActivite = {
  titre: "Tesoros atrapados en el hielo",
  materiel_texte: "Recipiente para congelador, figuritas, barreño, pipetas, cucharas, sal gorda, toalla",
  deroule:
    "1. La víspera, meter unas figuritas en un recipiente grande lleno de agua y ponerlo en el congelador.\n" +
    "2. Desmoldar el bloque de hielo en un barreño colocado sobre una toalla y dejar que los niños descubran los tesoros atrapados.\n" +
    "3. Dar pipetas, cucharas y vasos de agua templada para derretir el hielo alrededor de las figuritas.\n" +
    "4. Espolvorear una pizca de sal gorda y observar los agujeritos que se forman.\n" +
    "5. Celebrar cada tesoro liberado, nombrarlo y guardarlo a salvo en una cesta hasta el final del juego.",
  benefices: "Buscar cómo liberar un juguete del hielo anima al niño a probar, observar y comparar soluciones. Las pipetas y las cucharas afinan la precisión de las manos.",
  variations: "Teñir el agua antes de congelarla; Congelar los tesoros en varias capas para alargar el juego; Atrapar tesoros de la naturaleza como piñas",
  conseils_securite: "Con los menores de 3 años, figuritas demasiado grandes para pasar por un tubo de papel higiénico. La sal se queda en la mano del adulto, lejos de los ojos y de la boca, y todos se lavan las manos después del juego.",
};

export const ACTS29: TraductionActivite = {
  titre: "Muñeco de nieve de algodón",
  materiel_texte: "Algodón, cola blanca, pinceles, papel negro, gomets, lana",
  deroule:
    "1. Dibujar tres círculos uno encima de otro en una hoja de papel negro para formar el muñeco.\n" +
    "2. Extender cola blanca con el pincel dentro de un círculo, cada uno a su turno.\n" +
    "3. Enseñar cómo deshilachar una bola de algodón y ponerla sobre la cola, y dejar que el niño rellene los círculos.\n" +
    "4. Añadir gomets para los ojos y los botones y una hebra de lana para la bufanda.\n" +
    "5. Esparcir algunos copos de algodón alrededor y colgar los muñecos uno al lado del otro.",
  benefices: "Deshilachar y pegar el algodón, suave y ligero, trabaja los dedos a la vez que ofrece una sensación agradable. Cada uno crea su muñeco de nieve, aunque no nieve.",
  variations: "Estampar pintura blanca con una bola de algodón sujeta con una pinza de la ropa; Cambiar el algodón por papel blanco rasgado; Hacer entre todos un paisaje nevado en una hoja grande",
  conseils_securite: "Vigilar a los niños que se llevan el algodón a la boca: puede quedarse atascado en la garganta. Guardar la cola después de usarla.",
};

export const ACTS30: TraductionActivite = {
  titre: "Masa de crepes entre todos",
  materiel_texte: "Harina de trigo (gluten), huevos, leche, mantequilla, bol grande, varillas, cucharón, sartén para crepes",
  deroule:
    "1. Lavarse las manos y echar 250 g de harina en el bol, añadiendo cada niño su cucharada.\n" +
    "2. Cascar cuatro huevos en un cuenco aparte, ayudando a cada niño a golpear el huevo contra el borde, y echarlos en el hueco de la harina.\n" +
    "3. Batir con las varillas por turnos añadiendo poco a poco medio litro de leche, hasta conseguir una masa lisa.\n" +
    "4. Añadir 50 g de mantequilla derretida, dejar reposar y hacer las crepes en la sartén mientras los niños miran a distancia.\n" +
    "5. Probar las crepes templadas, solas o con un poco de azúcar o de mermelada.",
  benefices: "Cascar un huevo, echar la leche y batir son gestos de mayores que piden precisión y atención. Ver cómo la masa líquida se convierte en crepe fascina a los niños y celebra la Candelaria, el día de las crepes en Francia, cada 2 de febrero.",
  variations: "Hacer crepes pequeñas y gruesas fáciles de sujetar; Comparar la masa antes y después del reposo; Rellenar las crepes con compota casera",
  conseils_securite: "Alérgenos: gluten (harina de trigo), huevo, leche y mantequilla; comprobar las alergias de los niños presentes. La sartén, el fuego y la masa cruda quedan fuera de su alcance: los niños miran cómo se hacen sentados, lejos de la placa, y se comprueba la temperatura de las crepes antes de servirlas.",
};

export const ACTS31: TraductionActivite = {
  titre: "La pequeña crepería",
  materiel_texte: "Fieltro, sartenes de juguete, espátulas, platos, pizarra, delantales",
  deroule:
    "1. Recortar círculos de fieltro amarillo para las crepes y de otros colores para los rellenos: fresa, chocolate, plátano.\n" +
    "2. Montar la crepería con sartenes de juguete, espátulas, platos y una pizarra donde dibujar el menú.\n" +
    "3. Repartir los papeles: un cocinero que da la vuelta a las crepes en el aire, un camarero que toma nota y clientes que piden.\n" +
    "4. Representar el pedido hasta el final: «¡Quiero una crepe de chocolate!», «¡Marchando!», «¡Gracias!».\n" +
    "5. Cambiar los papeles para que todos sean por turnos cocinero, camarero y cliente.",
  benefices: "Pedir, servir y dar las gracias hacen practicar el lenguaje de cada día y las fórmulas de cortesía. Asociar los rellenos a los pedidos ejercita la memoria y la atención.",
  variations: "Añadir una caja registradora y monedas de cartón con los mayores; Hacer saltar las crepes de fieltro y recogerlas con la sartén; Leer después un cuento sobre crepes",
  conseils_securite: "Comprobar que los trozos de fieltro y los cacharros de juguete son demasiado grandes para tragárselos.",
};

export const ACTS32: TraductionActivite = {
  titre: "La canción de la crepe que salta",
  materiel_texte: "Pañuelo amarillo, sartén de juguete",
  deroule:
    "1. Enseñar un pañuelo amarillo hecho una bola dentro de una sartén de juguete: esta es la crepe.\n" +
    "2. Recitar con ritmo una pequeña canción, «Una crepe en la sartén, la hago saltar… ¡hop! ¡Ya se ha dado la vuelta!», lanzando el pañuelo hacia arriba en el «hop».\n" +
    "3. Dejar que cada niño haga saltar la crepe y recoja el pañuelo que cae despacio, repitiendo la canción con él.\n" +
    "4. Cambiar el ritmo, muy suave, muy rápido y luego muy alto, hasta que la crepe aterrice en la cabeza del adulto.",
  benefices: "El juego repetido y esperado anima al niño a decir la canción con el adulto y a anticipar el «hop». Lanzar y recoger un pañuelo que cae despacio está al alcance de los más pequeños.",
  variations: "Hacer saltar la crepe sujetando la sartén entre dos; Cambiar el pañuelo por una crepe de fieltro; Decir la canción meciendo a los bebés sobre las rodillas",
  conseils_securite: "",
};

export const ACTS33: TraductionActivite = {
  titre: "Máscara con plato de cartón",
  materiel_texte: "Platos de cartón, pintura, pinceles, plumas, gomets, palitos, cinta adhesiva",
  deroule:
    "1. Recortar de antemano dos agujeros para los ojos en cada plato, a la altura adecuada para cada niño.\n" +
    "2. Pintar el plato de uno o dos colores con el pincel grueso y dejarlo secar.\n" +
    "3. Decorar con plumas, gomets y tiras de papel, eligiendo cada uno su personaje: león, gato, pájaro, payaso.\n" +
    "4. Fijar un palito en un lado con cinta adhesiva para sujetar la máscara con la mano.\n" +
    "5. Mirarse en el espejo con la máscara y guardarla para el desfile de carnaval.",
  benefices: "Crear su máscara y esconderse detrás permite jugar a ser otro y reírse de la transformación. Pintar y pegar desarrollan la motricidad fina.",
  variations: "Hacer un antifaz para los niños a los que no les gusta tener la cara tapada; Añadir orejas de papel; Dibujar solo los rasgos del personaje con rotuladores gruesos",
  conseils_securite: "Una máscara sujeta con la mano evita la goma alrededor de la cabeza. No imponer nunca una máscara: a algunos niños les asusta una cara tapada, incluso la suya. Vigilar las plumas y los gomets con los menores de 3 años.",
};

export const ACTS34: TraductionActivite = {
  titre: "Desfile de carnaval con música",
  materiel_texte: "Disfraces, máscaras, maracas, pandereta, altavoz, serpentinas",
  deroule:
    "1. Sacar los disfraces, las máscaras hechas en casa y los instrumentos, y dejar que cada uno elija su disfraz.\n" +
    "2. Pintar si hace falta un bigote o unos mofletes rojos, con el permiso del niño y de su familia.\n" +
    "3. Poner una música animada y salir en desfile por la casa o el jardín, instrumento en mano.\n" +
    "4. Hacer paradas: se baila, cada uno se presenta («¡Soy un león!») y se lanzan serpentinas.\n" +
    "5. Terminar con un gran corro y un rato de calma mientras se quitan los disfraces.",
  benefices: "El desfile mezcla juego de roles, movimiento y música, y da a cada uno la ocasión de mostrarse ante el grupo. Es una fiesta que estrecha los lazos entre los niños.",
  variations: "Invitar a las familias al desfile de la tarde; Desfilar al ritmo de una pandereta que va más despacio y más deprisa; Hacer una foto de grupo disfrazados",
  conseils_securite: "Solo maquillaje infantil, probado la víspera en la muñeca. Nada de confeti pequeño con los menores de 3 años ni de serpentina en espray. Disfraces sin cordones y del largo adecuado para no tropezar.",
};

export const ACTS35: TraductionActivite = {
  titre: "Baño de confeti gigante",
  materiel_texte: "Papel de seda, papel pinocho, tijeras, barreño, vasos",
  deroule:
    "1. Recortar en papel de seda y papel pinocho confeti grande, del ancho de la palma de un adulto, y llenar con él un barreño grande.\n" +
    "2. Sentar a los niños alrededor del barreño o dentro, y dejar que metan las manos, remuevan, arruguen y escuchen el crujido.\n" +
    "3. Lanzar puñados al aire para hacer una lluvia de colores, y llenar y vaciar vasos.\n" +
    "4. Recogerlo todo al final jugando a ver quién llena antes el barreño.",
  benefices: "El papel ligero, que cruje y sale volando, hace descubrir texturas nuevas y colores vivos. Coger, arrugar y lanzar trabajan la prensión de los más pequeños.",
  variations: "Esconder juguetes bajo el confeti; Añadir tiras largas de papel pinocho; Clasificar el confeti por colores con los mayores",
  conseils_securite: "Solo confeti grande: el confeti pequeño de carnaval se pega al paladar y puede asfixiar a un bebé. Quedarse al lado de los niños y retirar los trozos mordisqueados; el papel pinocho mojado destiñe.",
};

export const ACTS36: TraductionActivite = {
  titre: "Lentejas que germinan",
  materiel_texte: "Lentejas, algodón, platitos, pulverizador",
  deroule:
    "1. Cubrir de algodón un platito por niño y humedecerlo con el pulverizador, que a los niños les encanta apretar.\n" +
    "2. Dar a cada uno una pizca de lentejas para ir poniéndolas una a una sobre el algodón, un poco separadas.\n" +
    "3. Colocar los platitos junto a una ventana, cada uno con el nombre de su jardinero.\n" +
    "4. Cada mañana, pulverizar un poco de agua y observar: la semilla se hincha, sale un brote blanco y luego se levanta un tallo verde.\n" +
    "5. Al cabo de una semana, comparar los brotes, medirlos con un palito y hacer una foto para las familias.",
  benefices: "Ver cómo una semilla se convierte en planta en pocos días hace concreto el ciclo de vida de las plantas. Observar cada día enseña a tener paciencia y da palabras para describir lo que cambia.",
  variations: "Sembrar también semillas de berro; Hacer germinar una lenteja pegada a la pared de un tarro para ver la raíz; Dibujar el brote cada día en una libretita",
  conseils_securite: "Las lentejas secas son pequeñas y se pueden aspirar: el adulto las da una a una a los menores de 3 años y cuenta las que sobran. Los brotes no se comen.",
};

export const ACTS37: TraductionActivite = {
  titre: "Rábanos en macetitas",
  materiel_texte: "Macetitas, sustrato, semillas de rábano, palas, regadera, barreño",
  deroule:
    "1. Preparar fuera, o sobre un mantel dentro de casa, un barreño de sustrato, macetitas y palas pequeñas.\n" +
    "2. Llenar las macetitas de sustrato con la pala y apretar suavemente con la palma de la mano.\n" +
    "3. Hacer un agujerito con el dedo y poner dos o tres semillas de rábano, que el adulto reparte una a una.\n" +
    "4. Cubrir con un poco de sustrato y regar en lluvia fina con una regadera pequeña.\n" +
    "5. Poner las macetitas al sol, regar cada día y cosechar los rábanos tres o cuatro semanas después para probarlos.",
  benefices: "Sembrar, regar y luego cosechar hace vivir a los niños todo el camino de la semilla al plato. El rábano crece deprisa, lo que encaja con la paciencia de los más pequeños.",
  variations: "Sembrar capuchinas o judías; Decorar las macetitas antes de sembrar; Sembrar directamente en un rincón del jardín",
  conseils_securite: "Usar un sustrato sin abono añadido y lavarse las manos después. Las semillas se reparten una a una a los más pequeños, que se las llevan a la boca.",
};

export const ACTS38: TraductionActivite = {
  titre: "Muñeco con pelo de hierba",
  materiel_texte: "Medias, sustrato, semillas de césped, gomas elásticas, rotuladores, platitos",
  deroule:
    "1. Cortar el pie de unas medias viejas y echar dentro una cucharada de semillas de césped, que serán el pelo.\n" +
    "2. Rellenar después de sustrato con los niños hasta formar una bola del tamaño de una naranja y cerrar con un nudo.\n" +
    "3. Pellizcar un trocito de la bola y sujetarlo con una goma para hacer la nariz, y dibujar los ojos y la boca con rotulador.\n" +
    "4. Poner el muñeco sobre un platito, con las semillas hacia arriba, y regarlo generosamente.\n" +
    "5. Regarlo cada día: al cabo de una semana le crece el pelo de hierba y se le puede cortar con tijeras.",
  benefices: "Fabricar un personaje que empieza a crecer une la creación y la observación de la naturaleza. Los niños se encariñan con su muñeco y se ocupan de regarlo cada día.",
  variations: "Usar semillas de berro para que crezca todavía más deprisa; Añadir dos orejas sujetas con una goma; Ponerle un nombre a cada muñeco",
  conseils_securite: "Las gomas y las semillas no deben quedar al alcance de los más pequeños. Lavarse las manos después de tocar el sustrato.",
};

export const ACTS39: TraductionActivite = {
  titre: "El puesto de flores",
  materiel_texte: "Flores de tela, jarrones, cubos, cestas, balanza de juguete, caja registradora",
  deroule:
    "1. Montar un puesto con flores de tela o de papel colocadas en cubos y jarrones, una balanza y una caja registradora.\n" +
    "2. Hacer primero de florista para enseñar: recibir al cliente, ofrecerle flores, nombrar los colores.\n" +
    "3. Dejar que un niño sea el florista y los demás los clientes, cada uno con una cesta para llevarse sus ramos.\n" +
    "4. Hacer ramos por encargo: «tres flores amarillas», «una roja y una blanca».\n" +
    "5. Cambiar los papeles y regalar los ramos a quien cada uno quiera.",
  benefices: "Jugar a la tienda hace practicar los intercambios de la vida diaria, los números y los colores. Hacer un ramo por encargo ejercita la escucha y la memoria.",
  variations: "Vender también sobres de semillas y macetas; Fabricar antes las flores con papel pinocho; Jugar a la floristería fuera con flores silvestres de verdad",
  conseils_securite: "Comprobar que las flores de tela no tienen alambres a la vista ni piezas pequeñas que se suelten. Monedas de cartón lo bastante grandes para que no se las puedan tragar.",
};

export const ACTS40: TraductionActivite = {
  titre: "Búsqueda de huevos por colores",
  materiel_texte: "Huevos de plástico, cestas, cintas de colores",
  deroule:
    "1. Esconder en el jardín huevos de plástico de cuatro colores, bien a la vista para los más pequeños y mejor escondidos para los mayores.\n" +
    "2. Atar una cinta de color a cada cesta y encargar a cada niño, o a cada equipo, un color que buscar.\n" +
    "3. Salir a buscar: cada uno recoge solo los huevos de su color y deja los demás a sus compañeros.\n" +
    "4. Reunirse para contar los huevos de cada cesta y comprobar los colores con los niños.\n" +
    "5. Abrir los huevos, que esconden un dibujito o un gomet, y volver a esconderlo todo para una segunda partida.",
  benefices: "Buscar un solo color obliga a observar, a clasificar y a contenerse para no cogerlo todo. Correr, agacharse y rebuscar entre los arbustos ponen en movimiento todo el cuerpo.",
  variations: "Esconder huevos de cartón dentro de casa si llueve; Asociar cada huevo al nido del mismo color; Buscar también huevos de distintos tamaños",
  conseils_securite: "Recorrer el jardín antes de esconder (plantas tóxicas, herramientas, agujeros) y usar solo huevos demasiado grandes para tragárselos. Nada de huevos de chocolate para los más pequeños: llevan leche y a veces frutos de cáscara.",
};

export const ACTS41: TraductionActivite = {
  titre: "Huevos de Pascua con esponja",
  materiel_texte: "Cartón, esponjas, pinzas de la ropa, pintura, platos, tijeras",
  deroule:
    "1. Recortar en cartón huevos grandes, uno por niño, con su nombre detrás.\n" +
    "2. Cortar trozos de esponja y sujetarlos con pinzas de la ropa para cogerlos sin mancharse.\n" +
    "3. Echar dos o tres colores de pintura en platos.\n" +
    "4. Enseñar cómo estampar la esponja sobre el huevo y dejar que los niños compongan, cambien de color y mezclen.\n" +
    "5. Cuando estén secos, colgar los huevos de una rama metida en un jarrón o pegarlos en la ventana.",
  benefices: "Estampar exige dosificar la presión y apuntar, lo que afina el gesto. Los niños ven nacer mezclas de colores y decoran la casa para la primavera.",
  variations: "Estampar con tapones o con patatas cortadas; Pegar trozos de papel de seda en lugar de pintura; Decorar entre todos un huevo gigante",
  conseils_securite: "Pintura lavable y no tóxica, delantales y vigilar los dedos que van a la boca. Retirar las esponjas que se desmenuzan.",
};

export const ACTS42: TraductionActivite = {
  titre: "El conejito saltarín",
  materiel_texte: "Diademas con orejas de conejo, pandereta",
  deroule:
    "1. Poner a cada niño una diadema con orejas de conejo y agacharse todos en corro, como en una madriguera.\n" +
    "2. Cantar bajito una canción de conejos, conocida o inventada («El conejito duerme en su madriguera…»), rozando la pandereta, con los niños quietos.\n" +
    "3. A la señal «¡Despierta, conejito!», todos saltan en el sitio o por la habitación al ritmo de la pandereta.\n" +
    "4. Con el golpe de pandereta más fuerte, cada uno vuelve corriendo a su madriguera y se hace muy pequeño, y se vuelve a empezar.",
  benefices: "Alternar quietud y saltos a una señal desarrolla la escucha, el control del cuerpo y la coordinación. La canción repetida fija el vocabulario.",
  variations: "Saltar como una rana o un canguro; Con los más pequeños: saltar de la mano del adulto; Esconder zanahorias de tela para llevarlas a la madriguera",
  conseils_securite: "Despejar el espacio de muebles con esquinas y saltar sobre una alfombra o un suelo antideslizante.",
};

export const ACTS43: TraductionActivite = {
  titre: "Huevos para completar",
  materiel_texte: "Huevos de plástico, cesta, molde de magdalenas, pompones",
  deroule:
    "1. Abrir delante de los niños huevos de plástico de varios colores y echar todas las mitades mezcladas en una cesta.\n" +
    "2. Enseñar cómo buscar dos mitades del mismo color y encajarlas hasta oír el clic.\n" +
    "3. Dejar que cada niño cierre sus huevos, ayudándole a girar y a apretar con las dos manos.\n" +
    "4. Colocar los huevos completos en un molde de magdalenas, uno en cada hueco.\n" +
    "5. Con los más hábiles, meter un pompón grande en algunos huevos antes de cerrarlos, para descubrirlo después.",
  benefices: "Emparejar dos mitades y encajarlas fortalece los dedos y la coordinación de las dos manos, a la vez que se reconocen los colores.",
  variations: "Juntar mitades de distintos colores para crear huevos bicolores; Ordenar los huevos del más pequeño al más grande; Esconder los huevos por la habitación antes de completarlos",
  conseils_securite: "Elegir huevos resistentes y bastante grandes: una mitad rajada pellizca o corta y un huevo pequeño se traga. Pompones más grandes que un tubo de papel higiénico.",
};

export const ACTS44: TraductionActivite = {
  titre: "Tarjeta con huellas de dedos",
  materiel_texte: "Cartulina, pintura de dedos, plato, rotuladores, toallitas",
  deroule:
    "1. Doblar por la mitad una cartulina para hacer una tarjeta, una por niño y por cada persona a la que quiera dar las gracias.\n" +
    "2. Echar dos o tres colores de pintura de dedos en un plato.\n" +
    "3. Guiar el índice del niño para poner huellas en círculo: se convierten en los pétalos de una flor o en los globos de un ramo.\n" +
    "4. Dibujar después los tallos con rotulador, dejando que el niño trace a su manera, y limpiarle los dedos.\n" +
    "5. Escribir lo que el niño dicte, un mensajito para la persona a la que quiere, y ayudarle a entregar la tarjeta cuando vengan a recogerle.",
  benefices: "Regalar algo hecho con sus propias manos da al niño una forma de expresar su cariño. Poner huellas con la punta del dedo afina el gesto.",
  variations: "Hacer la huella de la mano entera en forma de corazón; Meter una foto del niño dentro de la tarjeta; Preparar una tarjeta para un abuelo o una tía según cada familia",
  conseils_securite: "Pintura lavable y no tóxica, y vigilar los dedos que van a la boca. Pensar en todas las familias: dejar que el niño elija a quién regala su tarjeta, sin dar por hecho que hay un papá y una mamá.",
};

export const ACTS45: TraductionActivite = {
  titre: "Collar de macarrones para regalar",
  materiel_texte: "Pasta cruda de trigo (gluten), cordones con punta rígida, pintura, pinceles",
  deroule:
    "1. La víspera, pintar con los niños pasta gruesa cruda de trigo, macarrones grandes o rigatoni, y dejarla secar.\n" +
    "2. Atar un macarrón al extremo de cada cordón para que los siguientes no se salgan.\n" +
    "3. Enseñar cómo sujetar el cordón por su punta rígida, meter un macarrón y empujarlo hasta el final.\n" +
    "4. Dejar que cada uno ensarte a su ritmo, nombrando los colores o siguiendo una serie sencilla: uno rojo, uno amarillo.\n" +
    "5. Atar el collar al largo adecuado y meterlo en un sobre decorado para regalarlo.",
  benefices: "Ensartar exige coordinar las dos manos y apuntar a un agujero pequeño, una buena preparación para el gesto de escribir. El niño fabrica un regalo que está orgulloso de dar.",
  variations: "Ensartar en una pajita rígida con los más pequeños; Cambiar la pasta por cuentas de madera grandes; Hacer una pulsera más corta",
  conseils_securite: "La pasta cruda tiene el tamaño de un bocado: vigilancia constante y recuento al final. Un collar no se lleva nunca durante la siesta ni lejos del adulto, por el riesgo de estrangulamiento.",
};

export const ACTS46: TraductionActivite = {
  titre: "El libro de la gente que quiero",
  materiel_texte: "Fotos de familia, cuaderno, pegamento, rotuladores",
  deroule:
    "1. Pedir unos días antes a cada familia fotos de las personas importantes para el niño: padres, abuelos, hermanos, madrina, vecina.\n" +
    "2. Sentarse con el niño y mirar las fotos una a una dejando que nombre a cada persona.\n" +
    "3. Pegar una foto por página en un cuaderno pequeño, con el niño apretando muy fuerte para que se quede pegada.\n" +
    "4. Escribir debajo de cada foto lo que el niño dice de esa persona: «La abuela hace bizcochos».\n" +
    "5. Leer el libro con él y dejarlo en el rincón de lectura antes de que se lo lleve a casa.",
  benefices: "Hablar de las personas a las que quiere ayuda al niño a construir frases en torno a lo que le importa. El libro se convierte en un objeto que da seguridad, para hojear cuando echa de menos a su familia.",
  variations: "Plastificar las páginas para los más pequeños; Añadir una página para la mascota de casa; Hacer un libro de todos con una página por niño",
  conseils_securite: "Respetar todos los modelos de familia, sin dar nada por supuesto, y pedir permiso a las familias para enseñar las fotos. Guardar el pegamento después de usarlo.",
};

export const ACTS47: TraductionActivite = {
  titre: "Trasvases en el barreño",
  materiel_texte: "Barreño, vasos, embudos, coladores, botellas, regaderas, toallas",
  deroule:
    "1. Poner un barreño grande sobre una toalla, a la sombra, y llenarlo con unos centímetros de agua templada.\n" +
    "2. Colocar alrededor vasos, embudos, coladores, botellas y regaderas pequeñas.\n" +
    "3. Dejar que los niños echen, llenen, vacíen y observen libremente, en bañador o con pañal de agua.\n" +
    "4. Poner palabras a sus descubrimientos: «El agua sale por los agujeros», «La botella está llena».\n" +
    "5. Vaciar el barreño al final y poner el material a secar al sol.",
  benefices: "Llenar y vaciar desarrollan la coordinación, la precisión y las primeras nociones de cantidad. El agua calma y engancha, y cada uno explora a su ritmo.",
  variations: "Añadir juguetes que flotan y otros que se hunden; Teñir el agua con colorante alimentario; Añadir esponjas para estrujar",
  conseils_securite: "No perder nunca de vista a los niños: un bebé puede ahogarse en unos pocos centímetros de agua. Vaciar el barreño en cuanto termine el juego, proteger del sol (gorro, crema, sombra) y tener ropa de recambio.",
};

export const ACTS48: TraductionActivite = {
  titre: "Circuito descalzos en el jardín",
  materiel_texte: "Barreños, cantos rodados, esponjas, virutas de madera, toallas",
  deroule:
    "1. Poner en fila sobre la hierba cuatro o cinco barreños bajos llenos de materiales distintos: agua templada, cantos rodados lisos, esponjas mojadas, virutas de madera, hierba recién cortada.\n" +
    "2. Quitarse zapatos y calcetines y caminar primero descalzos por la hierba para acostumbrarse.\n" +
    "3. Cruzar cada barreño de la mano, tomándose tiempo para sentir: pincha, es suave, está frío.\n" +
    "4. Preguntar al niño qué material le gusta más y dejar que repita el circuito solo o en otro orden.\n" +
    "5. Terminar con un baño de pies en agua limpia y secarlos con la toalla.",
  benefices: "Caminar descalzos sobre materiales variados despierta la planta del pie, el equilibrio y la conciencia del cuerpo. Los niños aprenden a describir lo que sienten.",
  variations: "Hacer el circuito con los ojos cerrados con los mayores; Añadir un barreño de barro; Con los bebés: llevarlos en brazos y mojarles solo los pies",
  conseils_securite: "Revisar la hierba antes de empezar (abejas, cardos, excrementos, restos) y quedarse junto a los barreños de agua. Nada de ir descalzos sobre un suelo que quema: elegir la mañana o la sombra.",
};

export const ACTS49: TraductionActivite = {
  titre: "Flanes de arena con moldes",
  materiel_texte: "Arenero, cubos, palas, rastrillos, moldes, regadera",
  deroule:
    "1. Humedecer la arena con la regadera: mojada, se puede moldear; seca, se escurre entre los dedos.\n" +
    "2. Ofrecer cubos, palas, rastrillos y moldes de formas variadas: estrella, concha, tortuga.\n" +
    "3. Enseñar cómo llenar el molde, apretar con la parte plana de la pala, darle la vuelta de golpe y dar golpecitos antes de levantarlo.\n" +
    "4. Dejar que los niños construyan, desmolden, aplasten y vuelvan a empezar, solos o con otros.\n" +
    "5. Decorar los flanes con palitos, hojas o conchas y rastrillar para dejar el arenero limpio.",
  benefices: "Apretar, dar la vuelta y desmoldar piden fuerza, paciencia y coordinación de las dos manos. La arena invita a construir juntos y a comparar lo seco y lo mojado.",
  variations: "Jugar a la pastelería que vende pasteles de arena; Esconder conchas para encontrarlas; Con los bebés: un barreño de arena fina dentro de casa sobre un mantel",
  conseils_securite: "Tapar el arenero cuando no se usa, por los gatos, y comprobar que está limpio antes de jugar. Impedir que se lleven la arena a la boca o que la tiren, y lavarse las manos después.",
};

export const ACTS50: TraductionActivite = {
  titre: "Pintar la pared con agua",
  materiel_texte: "Pinceles gruesos, rodillos de pintar, cubos, esponjas",
  deroule:
    "1. Llenar cubos de agua y repartir pinceles gruesos y rodillos de pintar.\n" +
    "2. Elegir una pared, una valla, una puerta de jardín o el suelo de la terraza, al sol.\n" +
    "3. Pintar con agua: el niño ve aparecer su trazo oscuro sobre la superficie.\n" +
    "4. Observar cómo el trazo se borra al secarse y volver a empezar, más alto, más grande, con rayas o con círculos.\n" +
    "5. Con los mayores, dibujar formas sencillas (sol, casa, olas) que los demás repasan con el pincel.",
  benefices: "Pintar con grandes gestos sobre una pared vertical trabaja el hombro, el brazo y la muñeca, como preparación para el trazo. El agua que se seca y desaparece intriga y hace observar el efecto del sol.",
  variations: "Usar esponjas o pulverizadores; Pintar sobre una pizarra o una tabla; Añadir un poco de tiza disuelta para que quede marca",
  conseils_securite: "Elegir una pared sin revoco rugoso que raspe, lejos de la calle. Gorro, crema solar y agua para beber cuando hace mucho calor.",
};

const traductions: Record<string, TraductionActivite> = {
  ACTS01,
  ACTS02,
  ACTS03,
  ACTS04,
  ACTS05,
  ACTS06,
  ACTS07,
  ACTS08,
  ACTS09,
  ACTS10,
  ACTS11,
  ACTS12,
  ACTS13,
  ACTS14,
  ACTS15,
  ACTS16,
  ACTS17,
  ACTS18,
  ACTS19,
  ACTS20,
  ACTS21,
  ACTS22,
  ACTS23,
  ACTS24,
  ACTS25,
  ACTS26,
  ACTS27,
  ACTS28,
  ACTS29,
  ACTS30,
  ACTS31,
  ACTS32,
  ACTS33,
  ACTS34,
  ACTS35,
  ACTS36,
  ACTS37,
  ACTS38,
  ACTS39,
  ACTS40,
  ACTS41,
  ACTS42,
  ACTS43,
  ACTS44,
  ACTS45,
  ACTS46,
  ACTS47,
  ACTS48,
  ACTS49,
  ACTS50,
};

export default traductions;
