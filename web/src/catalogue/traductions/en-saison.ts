import type { TraductionActivite } from "./types";

// English texts of the seasonal activities, laid over the French records by id.
// Variations are split on ";" here, so none of them holds a comma.

export const ACTS01: TraductionActivite = {
  titre: "Family photo wall",
  materiel_texte: "Family photos, plastic wallets, sticky tape",
  deroule:
    "1. In the first few days, ask parents for one or two family photos: parents, brothers and sisters, the family pet.\n" +
    "2. Slide each photo into a clear plastic wallet and fix it to the wall at the children's eye level.\n" +
    "3. Sit in front of the wall with one or two children and name the people: ‘There's your mummy, and that's your big brother.’\n" +
    "4. Let each child point, name or tell you about them in their own way, without pushing.\n" +
    "5. Go back to the wall during the day whenever a child needs reassurance, especially after saying goodbye in the morning.",
  benefices: "Seeing their family on the wall comforts children while they settle in and helps them understand that their parents will come back. Naming the people they love builds vocabulary and makes them want to talk.",
  variations: "Put the photos in a small wipe-clean album the child can carry everywhere; Add a photo of their home or their comforter; Play ‘Who's that?’ by hiding a photo under a scarf",
  conseils_securite: "Fix the wallets firmly and out of reach of little mouths: a peeling corner of tape gets pulled off and chewed. Ask parents whether they are happy for other families to see their photos.",
};

export const ACTS02: TraductionActivite = {
  titre: "Hello and names song",
  materiel_texte: "Tambourine",
  deroule:
    "1. Sit in a circle on the mat, with babies on your lap or propped against a cushion.\n" +
    "2. Sing to the tune of Frère Jacques: ‘Where is Leo? Where is Leo? Here he is! Here he is!’, swapping Leo for each child's name in turn.\n" +
    "3. Hold out the tambourine to the child you have named so they can have a tap, or tap it gently for them if they are too young.\n" +
    "4. Finish with a verse for the comforter or for a child who is away, then one last ‘Hello everyone’ sung all together.",
  benefices: "Hearing their own name sung every morning gives each child a place in the group and eases the separation after the summer. The routine gives reassuring landmarks and practises rhythm.",
  variations: "Swap the tambourine for a scarf the child hides under and pops out from; Sing a goodbye verse at home time; Name the colour of each child's clothes too",
  conseils_securite: "Never force a shy child to join in: singing for them is enough, and they will take part when they are ready. Tap the tambourine gently near babies' ears.",
};

export const ACTS03: TraductionActivite = {
  titre: "September handprints",
  materiel_texte: "Poster paint, paintbrush, sheets of paper, plate, wipes",
  deroule:
    "1. Put the paint on a plate and have ready a sheet with the child's name and today's date, plus wipes within reach.\n" +
    "2. Brush paint onto the child's palm and describe how it feels: it's cold, it tickles.\n" +
    "3. Press their hand flat on the paper, finger by finger, then lift it off in one go: ‘Look, it's your hand!’\n" +
    "4. Wipe the hand straight away and let the child look at their print and compare it with the others' or with your hand.\n" +
    "5. Leave to dry, then keep the sheet so you can make the same print in June and see how much the hand has grown.",
  benefices: "A dated print of their hand makes children feel valued and lets you, the child and the parents see how far they have come over the year. Paint on the skin is also a strong sensory experience.",
  variations: "Make a footprint for babies who are not walking yet; Turn the print into a hedgehog or a tree with a few felt-tip lines; Gather all the group's hands on a big welcome poster",
  conseils_securite: "Use a washable, non-toxic paint suitable for young children and hold babies' wrists, as their hands go straight to their mouths. Try a small patch first if a child has eczema.",
};

export const ACTS04: TraductionActivite = {
  titre: "Summer memories box",
  materiel_texte: "Shoebox, seashells, straw hat, sunglasses, beach towel, holiday photos",
  deroule:
    "1. Fill a box with summer things: large seashells, a straw hat, sunglasses, a beach towel and holiday photos brought in by the families.\n" +
    "2. Open the box in front of the children sitting in a circle and take the things out one by one, slowly, to build the surprise.\n" +
    "3. Let them touch and feel the weight of each thing, try on the hat or the sunglasses, and listen to the sea inside a shell.\n" +
    "4. Look at each child's photos and invite them to tell or show you: the seaside, the mountains, the swimming pool, their grandparents.\n" +
    "5. Close the box and leave it in the quiet corner for a few days so the children can come back to it freely.",
  benefices: "Familiar summer objects link the holidays with coming back to the childminder's. Touching and telling help children put words to what they have been through.",
  variations: "Ask each family to bring in something from their holiday; Hide the objects in a bag and guess them by touch; Stick the photos into a big holiday scrapbook",
  conseils_securite: "Choose shells bigger than a fist, with no sharp edges, and empty the bottom of the box of any sand or small bits: anything that fits through a toilet-roll tube can choke a child under 3.",
};

export const ACTS05: TraductionActivite = {
  titre: "Jumping into autumn leaves",
  materiel_texte: "Rake, tarpaulin, bucket",
  deroule:
    "1. Choose a corner of the garden or park covered in dry leaves and check the ground: no branches, stones or dog mess.\n" +
    "2. Rake the leaves into a big pile, with the children gathering armfuls or helping with a small rake.\n" +
    "3. Show them how to drop down and sit in the pile, then let each child jump, lie down or bury their legs.\n" +
    "4. Throw armfuls of leaves into the air and listen to the sound they make as they fall and crunch underfoot.\n" +
    "5. Finish by gathering the leaves onto the tarpaulin and carrying them to the compost heap or the foot of the hedge.",
  benefices: "Jumping, rolling and throwing in a pile of leaves work the whole body and balance on a soft landing. Children discover the sounds, smells and colours of autumn.",
  variations: "Look for a leaf of every colour in the pile; Hide a comforter in the leaves and find it again; For babies: sit them at the edge of the pile and let leaves shower down on their legs",
  conseils_securite: "Search the pile before the children dive in (sticks, brambles, glass, droppings) and only use dry leaves: a wet pile is slippery and goes mouldy. Watch the youngest, who put leaves in their mouths.",
};

export const ACTS06: TraductionActivite = {
  titre: "Sorting autumn treasures",
  materiel_texte: "Conkers, acorns, pine cones, dry leaves, bowls, basket",
  deroule:
    "1. Bring back a basket of conkers, acorns, pine cones and leaves from a walk, then brush them and leave them to dry.\n" +
    "2. Put four bowls in front of the children, each marked with one example of its group: a conker, an acorn, a pine cone, a leaf.\n" +
    "3. Mix the treasures up in the basket and invite the children to put each one in the right bowl.\n" +
    "4. Count together what is in each bowl and compare: ‘There are more conkers than pine cones.’\n" +
    "5. Then suggest sorting by size or by colour, letting each child explain their choice.",
  benefices: "Sorting by one rule, then changing it, trains observation and early ideas of groups and quantity. Picking up small objects refines the pincer grip.",
  variations: "Line up the conkers from smallest to biggest; Post the treasures into a box with a slot; Find the object you name by feel in a bag",
  conseils_securite: "Conkers and acorns are not edible and are just the size of a mouthful: keep this activity for over-3s, stay right beside them, count the objects before and after, and wash hands at the end. Leave out the prickly cases.",
};

export const ACTS07: TraductionActivite = {
  titre: "Autumn leaf window",
  materiel_texte: "Sticky-back plastic, sticky tape, dry leaves, basket",
  deroule:
    "1. Cut a large rectangle of sticky-back plastic and tape it to the window, sticky side facing into the room.\n" +
    "2. Put a basket of dry leaves next to it, small and large, in every colour.\n" +
    "3. Show how to hold a leaf between thumb and finger and press it onto the sticky surface.\n" +
    "4. Let each child arrange the leaves as they like, naming the colours and listening to the little sound the plastic makes as it grips.\n" +
    "5. Cover with a second sheet of sticky-back plastic to keep the picture, which lets the light shine through.",
  benefices: "Picking up a leaf and pressing it onto a sticky surface refines the pincer grip and hand-eye coordination, with no glue or brush. Children see the colours and veins with the light behind them.",
  variations: "Add petals or blades of grass; Cut the sticky-back plastic into a tree or hedgehog shape; For the youngest: lay the plastic flat on the floor with the sticky side up",
  conseils_securite: "Choose clean, dry leaves and watch babies, who put them in their mouths. Fix the plastic firmly so it cannot come away and stick to a child's face.",
};

export const ACTS08: TraductionActivite = {
  titre: "Leaf hunt in the garden",
  materiel_texte: "Baskets, cloth bags, magnifying glass",
  deroule:
    "1. Give each child a small basket or cloth bag and head out to the garden or the local park.\n" +
    "2. Stop under different trees to look at the leaves still on the branches and the ones that have fallen.\n" +
    "3. Pick up leaves of different shapes and colours: yellow, red, brown, still green.\n" +
    "4. Look at a leaf through the magnifying glass, trace its veins with a finger, scrunch it to hear it crackle.\n" +
    "5. Back inside, spread out your finds and choose the best leaves to press between two heavy books.",
  benefices: "Collecting leaves lets children feel the change of season through their senses and by watching nature close to home. Walking, bending and picking up also keep their balance in practice.",
  variations: "Collect acorns and pine cones too with the over-3s; Look for a leaf as big as your hand; Photograph the same tree every month",
  conseils_securite: "Check the route beforehand, leave dirty leaves and any fungi alone, and wash hands when you get back. Don't let children who still put everything in their mouths pick berries or seeds.",
};

export const ACTS09: TraductionActivite = {
  titre: "Smelling pots",
  materiel_texte: "Pots with lids, cinnamon stick, vanilla pod, orange, mint",
  deroule:
    "1. Prepare four or five opaque pots, each holding one kitchen smell (cinnamon stick, vanilla pod, orange zest, fresh mint), and close them with lids pierced with holes.\n" +
    "2. Bring the pots one at a time up to the child's nose, without forcing, and watch how they react.\n" +
    "3. Then open each pot to show the ingredient, name it, touch it and smell it more closely.\n" +
    "4. With older children, mix the pots up and look for the one that smells like the orange peeled at snack time.",
  benefices: "Smelling and naming familiar scents wakes up a sense that is often forgotten and builds vocabulary. It is a lovely way into Tasting Week, France's autumn week of flavours, even for children who refuse to taste.",
  variations: "Match each pot to a photo of the food; Smell garden scents such as cut grass or lavender; Find the two pots that smell the same",
  conseils_securite: "Close the pots firmly so nothing can be swallowed, use no essential oils and avoid pepper or chilli, which irritate the nose. Wash hands after touching the spices.",
};

export const ACTS10: TraductionActivite = {
  titre: "Apple tasting",
  materiel_texte: "Apples, knife, chopping board, grater, plates",
  deroule:
    "1. Wash three or four different kinds of apple and show them whole: a sharp green one, a sweet red one, a yellow one.\n" +
    "2. Let the children touch and smell each apple and compare the colour, size and weight.\n" +
    "3. Out of the children's reach, cut thin slices (or grate the apple for the youngest) and put each kind on its own plate.\n" +
    "4. Taste the apples one after another, putting words to the flavour: sweet, sour, crunchy, juicy, soft.\n" +
    "5. Ask each child which one they like best, never making anyone taste, and finish the pieces at snack time.",
  benefices: "Comparing several kinds of the same fruit sharpens the sense of taste and gives children words for what they feel. Tasting without pressure helps wary children try new foods.",
  variations: "Do the same tasting with pears or carrots; Compare raw apple with cooked apple; Taste with eyes closed and guess the colour",
  conseils_securite: "For under-3s, grate the apple or cut it into very thin slices without the skin: hard raw pieces are among the foods that most often cause choking. Keep the children seated throughout and the knife out of reach.",
};

export const ACTS11: TraductionActivite = {
  titre: "Homemade apple purée",
  materiel_texte: "Apples, cinnamon, saucepan, round-ended knives, chopping board, potato masher, aprons",
  deroule:
    "1. Wash hands, put on aprons and wash the apples together with the children.\n" +
    "2. You peel the apples and cut them into quarters, which the children cut into chunks with a round-ended knife on a board.\n" +
    "3. Put the pieces in the saucepan with a splash of water and a pinch of cinnamon, which everyone smells before it goes in.\n" +
    "4. Cook for about twenty minutes out of reach, watching from a distance as the apple turns soft.\n" +
    "5. Once the purée has cooled, let each child mash their share with the masher, then eat it at snack time.",
  benefices: "Watching raw fruit turn into purée shows in a very concrete way what cooking does. Cutting and mashing build strength and precision in the hands.",
  variations: "Add a pear or a quince; Blend the purée for the youngest; Compare a purée with cinnamon and one without",
  conseils_securite: "The hob, the cooking and the saucepan stay out of the children's reach. Let the purée cool and check its temperature with a spoon before serving.",
};

export const ACTS12: TraductionActivite = {
  titre: "Painting a real pumpkin",
  materiel_texte: "Pumpkin, poster paint, chunky paintbrushes, sponges, wipe-clean tablecloth, aprons",
  deroule:
    "1. Cover the floor or table with a wipe-clean cloth, put on aprons and place the washed and dried pumpkin in the middle.\n" +
    "2. First let the children touch the pumpkin: its smooth or bumpy skin, its hard stalk, how heavy it is when they try to lift it.\n" +
    "3. Offer two or three colours on plates, with chunky brushes and sponges.\n" +
    "4. Let the children paint freely all over it, turning the pumpkin round to find the bits that are still bare.\n" +
    "5. Leave to dry near a window, then put the pumpkin by the front door to welcome the parents.",
  benefices: "Painting on a round shape makes children adjust their movements and their brush, which develops coordination. Touching and lifting the pumpkin add a real sensory discovery.",
  variations: "Use stickers instead of paint; Finger-paint with the youngest; Paint several small squashes of different shapes",
  conseils_securite: "Wedge the pumpkin on a tea towel so it cannot roll onto the children's feet. Use washable, non-toxic paint and watch for fingers going into mouths.",
};

export const ACTS13: TraductionActivite = {
  titre: "Inside the pumpkin",
  materiel_texte: "Pumpkin, kitchen knife, washing-up bowl, spoons, sieve, tablecloth",
  deroule:
    "1. Out of the children's reach, cut a lid off the top of the pumpkin and put the knife away straight away.\n" +
    "2. Stand the open pumpkin in a washing-up bowl on a tablecloth and invite the children to look at and smell the inside.\n" +
    "3. Let them plunge their hands into the stringy flesh, pull it and squash it, and put words to it: it's sticky, it's wet, it's cold.\n" +
    "4. Hunt for the seeds with fingers or a spoon and put them in a sieve.\n" +
    "5. Rinse the seeds in the sieve and dry them to plant in spring or to give to the birds.",
  benefices: "The slimy flesh and slippery seeds give a very strong tactile experience, which some children love and others get used to with a fingertip. It is also a chance to find out where seeds come from.",
  variations: "Offer a spoon to children who don't dare touch; Count the seeds you have collected; Keep the flesh for soup at lunchtime",
  conseils_securite: "Only the adult handles the knife. Raw seeds are mouth-sized for little ones: keep a constant eye on mouths and never leave them within reach after the activity.",
};

export const ACTS14: TraductionActivite = {
  titre: "Pumpkin soup play kitchen",
  materiel_texte: "Play kitchen set, saucepan, ladle, bowls, ornamental gourds, aprons",
  deroule:
    "1. Set up the home corner with a big saucepan, a ladle, some bowls and a few ornamental gourds.\n" +
    "2. Show the gourds and name them (pumpkin, squash, patty pan) and explain that in autumn we make soup with them.\n" +
    "3. Let the children ‘peel’, ‘chop’, fill the pan, stir with the ladle and serve.\n" +
    "4. Accept the bowls they hand you, pretend to taste and comment: ‘Ooh, it's hot! A bit more salt?’\n" +
    "5. Gradually step back so the play carries on between the children, then tidy up together.",
  benefices: "Acting out grown-up cooking helps children make sense of the world around them and gets them talking to each other. Serving others, waiting their turn and sharing the ladle are first steps in social rules.",
  variations: "Add fabric vegetables; Turn the corner into an autumn market with some scales; Then make a real soup and taste it at lunchtime",
  conseils_securite: "Ornamental gourds are not for eating: choose fairly large ones and take them away if a child tries to bite one. Check that the play kitchen utensils are neither cracked nor too small.",
};

export const ACTS15: TraductionActivite = {
  titre: "Five little pumpkins",
  materiel_texte: "Orange felt, scissors, basket",
  deroule:
    "1. Cut out five pumpkins from orange felt beforehand and hide them in a basket.\n" +
    "2. Say slowly: ‘Five little pumpkins at the bottom of the garden, one rolls away down the garden path…’, taking away one pumpkin with each verse.\n" +
    "3. Say it again counting on your fingers, folding them down one by one, until ‘No more pumpkins in the garden!’\n" +
    "4. Then give the pumpkins to the children so they can make them roll, jump or hide while you start again.",
  benefices: "Repetition and actions help children remember the rhyme and say it with you. Taking away one pumpkin with each verse runs through the numbers from five down to zero.",
  variations: "Swap the pumpkins for five autumn leaves; Let a child take away the pumpkin at each verse; Whisper the verses and sing the last one loudly",
  conseils_securite: "",
};

export const ACTS16: TraductionActivite = {
  titre: "Tissue-paper lantern",
  materiel_texte: "Plastic jars, tissue paper, PVA glue, chunky paintbrushes, LED tealights, string",
  deroule:
    "1. Tear pieces of tissue paper in several colours with the children and collect them in a box.\n" +
    "2. Brush glue over part of the jar with a chunky brush, then let the child place their pieces of paper on it.\n" +
    "3. Carry on until the whole jar is covered, overlapping the colours, and brush a last coat of glue over the top.\n" +
    "4. Once the glue is dry, tie a string handle round the neck of the jar, with the adult doing the knots.\n" +
    "5. Pop an LED tealight into the jar, close the curtains and admire the colours as they light up.",
  benefices: "Tearing, placing and smoothing thin paper works the precision of the fingers. The lantern glowing in the half-dark brings a calm moment of wonder and gets everyone ready for the lantern parade, a French tradition of early November.",
  variations: "Slip autumn leaves between two layers of paper; Use a paper cup for the youngest; Add star-shaped stickers",
  conseils_securite: "LED tealights only, never a flame, and check that the battery compartment is screwed shut: a swallowed button battery is a serious emergency. Use a plastic jar rather than a glass one.",
};

export const ACTS17: TraductionActivite = {
  titre: "Little lantern parade",
  materiel_texte: "Lanterns, LED tealights, torches, hi-vis vests",
  deroule:
    "1. Late in the afternoon, as it gets dark, put on coats and hats and switch on the lanterns' LED tealights.\n" +
    "2. Learn a short lantern song, a known one or one you make up, and sing it once indoors.\n" +
    "3. Set off slowly in a line, lantern in hand, along the darkened hallway, into the garden or along the pavement.\n" +
    "4. Stop now and then to hold the lanterns up high, sing, and look at each other's lights and the first stars.\n" +
    "5. Come back into the warm and put all the lit lanterns on a shelf to admire all the lights together.",
  benefices: "Walking together singing, each with their own light, makes a strong memory and a real sense of belonging to the group. Children get used to the dark in reassuring company.",
  variations: "Hold the parade indoors with the shutters closed; Invite parents to join the parade at home time; Tie a little bell to each lantern",
  conseils_securite: "LED lights only. Outside, have everyone wear a hi-vis vest, stay on the pavement, hold the youngest by the hand and count the children when you set off and when you get back.",
};

export const ACTS18: TraductionActivite = {
  titre: "Torchlight shadow theatre",
  materiel_texte: "Torch, sheet, cardboard animal shapes, lolly sticks",
  deroule:
    "1. Hang a white sheet between two chairs, or aim at a light-coloured wall, and darken the room.\n" +
    "2. Use the torch to make the shadow of your hand appear, then the shadows of animal shapes cut out and stuck onto lolly sticks.\n" +
    "3. Tell a simple story, for example about a hedgehog looking for somewhere to spend the winter, moving the shadows as you go.\n" +
    "4. Invite children behind the sheet to work the shapes while another holds the torch with you.\n" +
    "5. Play with distance: the shadow grows when you move closer to the torch and shrinks when you move away.",
  benefices: "Shadows captivate children and invite them to tell stories, imagine and play a part. While having fun, they also discover the link between light, an object and its shadow.",
  variations: "Make shadows with hands and whole bodies; Guess which animal is hiding behind the sheet; Use everyday objects such as a fork or a colander",
  conseils_securite: "Use sticks with rounded ends and firmly glued shapes. Never shine the light into anyone's eyes and keep a night light on for children who are worried by the dark.",
};

export const ACTS19: TraductionActivite = {
  titre: "Sticker Christmas tree",
  materiel_texte: "Stickers, green paper, scissors, felt-tip pens",
  deroule:
    "1. Draw and cut out a big Christmas tree from green paper, one per child or a single one for the group, fixed to the wall.\n" +
    "2. Bring out sheets of round and star stickers, lifting the edge of each one a little for the youngest.\n" +
    "3. Show how to peel a sticker off with fingertips and put it on a branch: ‘A bauble for the tree!’\n" +
    "4. Let each child decorate as they like, counting the baubles, naming the colours and putting the star right at the top.\n" +
    "5. Display the trees by the front door or give them to parents to take home.",
  benefices: "Peeling off and placing a sticker refine the pincer grip and the precision of movements. Every child makes a festive decoration to be proud of.",
  variations: "Swap the stickers for bottle tops dipped in paint; Stick on strands of wool as tinsel; Decorate one big group tree on the door",
  conseils_securite: "Stickers come off fingers and are easily swallowed: stay beside under-3s and pick up any that fall.",
};

export const ACTS20: TraductionActivite = {
  titre: "Cinnamon Christmas biscuits",
  materiel_texte: "Wheat flour (gluten), butter, sugar, 1 egg, milk, cinnamon, mixing bowl, rolling pin, biscuit cutters, baking tray",
  deroule:
    "1. Wash hands, put on aprons and take turns to put 250 g of flour, 125 g of soft butter, 80 g of sugar, an egg and a teaspoon of cinnamon into a mixing bowl.\n" +
    "2. Knead the dough with your hands until it forms a ball, adding a little milk if it crumbles.\n" +
    "3. Take turns to roll out the dough on a floured surface, then cut out shapes with the cutters.\n" +
    "4. Put the biscuits on the tray and bake for 10 to 12 minutes at 180°C (160°C fan), out of the children's reach.\n" +
    "5. Leave to cool, smell the cinnamon and taste a few biscuits, keeping the rest to give as presents.",
  benefices: "Measuring, pouring, kneading and cutting out use all the senses and fine motor skills. Children watch the dough change, then share what they have made.",
  variations: "Use orange zest instead of cinnamon; Decorate with icing-sugar icing; Make tree or star-shaped biscuits to hang up",
  conseils_securite: "Allergens: gluten (wheat flour), milk and butter, egg. Check the allergies of the children present before you start. The oven and the hot tray are the adult's job only, and the raw dough, which contains egg, is not for tasting.",
};

export const ACTS21: TraductionActivite = {
  titre: "Jingle bell band",
  materiel_texte: "Wrist bells, hand bells, speaker",
  deroule:
    "1. Hand out bell bracelets to slip onto a wrist or ankle, and bells to hold in the hand.\n" +
    "2. Shake gently, then loudly, then not at all, and let the children copy you.\n" +
    "3. Put on a Christmas song and play along in time, sitting or standing, dancing for those who are walking.\n" +
    "4. Play musical statues: when the music stops, everyone freezes and the bells go quiet.\n" +
    "5. Finish by whispering and putting the instruments away one by one in a box, to calm back down.",
  benefices: "Shaking, then stopping the sound at the right moment, develops listening, rhythm and control of movement. The jingling of the bells creates a festive mood that even the youngest can join in.",
  variations: "Hide a bell in a sock and find it by its sound; Take turns playing very softly and very loudly; Accompany a nursery rhyme sung without a recording",
  conseils_securite: "Before each session check that the bells are firmly sewn or crimped on: once loose, they can be swallowed. Never leave a baby alone with a bell bracelet.",
};

export const ACTS22: TraductionActivite = {
  titre: "Wrapping presents for teddies",
  materiel_texte: "Newspaper, wrapping paper, sticky tape, empty boxes, cuddly toys",
  deroule:
    "1. Gather some empty boxes, newspaper or used wrapping paper, and pieces of sticky tape cut in advance and stuck along the edge of the table.\n" +
    "2. Explain that the cuddly toys are going to get a present and choose a small toy with the children to put in each box.\n" +
    "3. Help each child put the box on the paper, fold the edges over and stick down the pieces of tape, without aiming for perfection.\n" +
    "4. Give the parcels to the cuddly toys sitting in a circle, then unwrap them, acting surprised: ‘Oh, a ball!’\n" +
    "5. Start again with roles swapped: now the cuddly toy gives the child a present.",
  benefices: "Wrapping and unwrapping take skill and patience, and playing out the wait for the festive season helps children cope with this emotional time. Giving a present to their cuddly toy is already thinking of someone else.",
  variations: "Wrap in a knotted scarf for the youngest; Guess the toy by feeling it through the paper; Put all the parcels under a cardboard Christmas tree",
  conseils_securite: "Leave no ribbon or string within reach after the activity: never round the neck or in the cot. Avoid staples and glittery paper, which get chewed.",
};

export const ACTS23: TraductionActivite = {
  titre: "Decorate a king's crown",
  materiel_texte: "Gold card, stickers, felt-tip pens, shiny paper, stapler",
  deroule:
    "1. Cut strips of gold or yellow card with zigzag tops in advance, a little longer than each child's head measurement.\n" +
    "2. Offer stickers, chunky felt tips and scraps of shiny paper to decorate the strip.\n" +
    "3. Let each child decorate freely, naming the colours and shapes, then write their name on the inside.\n" +
    "4. Fit the crown to the child's head and close it with sticky tape or staples with the points facing outwards.\n" +
    "5. Wear the crowns for the galette des rois at snack time and take a photo of the royal court.",
  benefices: "Decorating their own party accessory encourages creativity and fine motor skills. Wearing their crown makes children feel special and invites role play.",
  variations: "Add feathers or glitter stickers; Make a softer paper crown for the youngest; Make a crown for the comforter too",
  conseils_securite: "Only the adult uses the stapler, and checks that no point sticks out on the head side. Take the crown off before nap time.",
};

export const ACTS24: TraductionActivite = {
  titre: "Apple galette des rois",
  materiel_texte: "Ready-rolled butter puff pastry made with wheat flour (gluten), apple purée, 1 egg, milk, pastry brush, fork, baking tray",
  deroule:
    "1. Wash hands and unroll a first sheet of puff pastry onto the baking tray.\n" +
    "2. Let the children spread the apple purée in the middle with a spoon, leaving a border two fingers wide.\n" +
    "3. Lay the second sheet on top, seal the edges by pressing with fingertips, then glaze with a brush of egg yolk beaten with a little milk.\n" +
    "4. Score a criss-cross pattern with the back of a fork, then bake for about 30 minutes at 200°C (180°C fan), out of the children's reach.\n" +
    "5. Share out the warm galette: the youngest, with eyes covered, says who gets each slice.",
  benefices: "Making the galette des rois, the French cake shared in January for Epiphany, brings a tradition to life along with the joy of sharing what you have cooked. Spreading, placing and pressing work fine motor skills.",
  variations: "Add pieces of pear to the purée; Choose the king by drawing lots with a crown card hidden under a plate; Make small individual galettes",
  conseils_securite: "No fève (the little charm traditionally hidden inside) in a galette for toddlers, as it is a choking hazard: choose the king another way. Allergens: gluten (wheat), milk and butter, egg; check the allergies of the children present. The oven and hot tray stay out of reach.",
};

export const ACTS25: TraductionActivite = {
  titre: "King and queen for the day",
  materiel_texte: "Crowns, capes, scarves, chair, cushion, mirror",
  deroule:
    "1. Make a throne with a chair and a cushion, and set out a dressing-up box: crowns, capes, big scarves.\n" +
    "2. Let each child choose their costume, and help them get dressed and look at themselves in the mirror.\n" +
    "3. Invite each child in turn to sit on the throne while the others greet the king or queen with a bow.\n" +
    "4. The king or queen gives a simple command that everyone carries out: ‘Everybody jump!’, ‘Everybody go to sleep!’\n" +
    "5. Change rulers until everyone has had a turn, then put the costumes back in the box.",
  benefices: "Dressing up and playing a part let children try out a place other than their own and stand up in front of the group. Giving and following simple instructions work on language and listening.",
  variations: "March in a royal procession to music; Play the silent king who gives orders with gestures; Crown the cuddly toys too",
  conseils_securite: "No cords or ties round the neck: use capes with Velcro fastenings or scarves simply laid over the shoulders. Check that the throne is stable.",
};

export const ACTS26: TraductionActivite = {
  titre: "Melting coloured ice cubes",
  materiel_texte: "Ice cube tray, food colouring, washing-up bowl, pipettes, towel",
  deroule:
    "1. The day before, fill an ice cube tray with water tinted with a few drops of food colouring and put it in the freezer.\n" +
    "2. Spread out a towel, put a shallow bowl on it and tip the ice cubes in while the children watch.\n" +
    "3. Let them touch, grab and slide the ice cubes, putting words to how it feels: cold, slippery, hard, wet.\n" +
    "4. Watch the trails of colour appear as the ice melts and the colours mixing at the bottom of the bowl.\n" +
    "5. Give older children warm water in pipettes to melt the ice faster, and compare with cold water.",
  benefices: "Handling ice introduces the cold, the change from solid to liquid and the mixing of colours. Children watch, compare and describe what they see.",
  variations: "Freeze petals or leaves inside the ice cubes; Melt the ice cubes outside on the snow; Draw on a big sheet of paper by rubbing the coloured ice cubes over it",
  conseils_securite: "Make large ice cubes that a baby cannot fit whole into their mouth and stay beside them. Limit long contact with the ice, dry hands and empty the bowl as soon as the activity ends.",
};

export const ACTS27: TraductionActivite = {
  titre: "Penguin march",
  materiel_texte: "Sheet, balls, mat",
  deroule:
    "1. Spread out a white sheet as the ice floe and show a picture of penguins waddling along.\n" +
    "2. Walk like them, arms pressed to your sides and feet apart, rocking from side to side, then slide on your tummy across the ice.\n" +
    "3. Hold a small ball between your knees and shuffle forward without dropping it, like a penguin keeping its chick safe.\n" +
    "4. Finish all huddled together in the middle of the ice to keep warm, like the colony in the icy wind.",
  benefices: "Waddling in small steps and carrying a ball without dropping it work on balance and coordination. Children get to know a cold-weather animal by imitating it.",
  variations: "Waddle like a penguin along a line on the floor; Have a penguin race on tummies; For babies: rock them from side to side on your knees",
  conseils_securite: "Clear the space and play barefoot or in non-slip slippers. On a tiled floor, put the sheet on a mat so it doesn't slide.",
};

export const ACTS28: TraductionActivite = {
  titre: "Treasures frozen in ice",
  materiel_texte: "Freezer box, small figures, washing-up bowl, pipettes, spoons, coarse salt, towel",
  deroule:
    "1. The day before, drop some small figures into a big box full of water and put it in the freezer.\n" +
    "2. Turn the block of ice out into a bowl on a towel and let the children discover the trapped treasures.\n" +
    "3. Give them pipettes, spoons and cups of warm water to melt the ice around the figures.\n" +
    "4. Sprinkle on a pinch of coarse salt and watch the little holes that form.\n" +
    "5. Celebrate each treasure as it comes free, name it and keep it safe in a basket until the end of the game.",
  benefices: "Working out how to free a toy from the ice makes children try out, observe and compare solutions. Pipettes and spoons refine the precision of the hands.",
  variations: "Colour the water before freezing it; Freeze the treasures in several layers to make the game last longer; Trap natural treasures such as pine cones",
  conseils_securite: "With under-3s, use figures too big to fit through a toilet-roll tube. The salt stays in the adult's hand, away from eyes and mouths, and everyone washes their hands afterwards.",
};

export const ACTS29: TraductionActivite = {
  titre: "Cotton wool snowman",
  materiel_texte: "Cotton wool, PVA glue, paintbrushes, black paper, stickers, wool",
  deroule:
    "1. Draw three stacked circles on a sheet of black paper to make the snowman.\n" +
    "2. Take turns to brush PVA glue inside one circle.\n" +
    "3. Show how to pull a cotton wool ball apart and press it onto the glue, then let the child fill the circles.\n" +
    "4. Add stickers for the eyes and buttons, and a strand of wool for the scarf.\n" +
    "5. Scatter a few cotton wool snowflakes around and display the snowmen side by side.",
  benefices: "Pulling apart and sticking soft, light cotton wool works the fingers and feels lovely. Everyone makes their own snowman, even when it isn't snowing.",
  variations: "Dab white paint with a cotton wool ball held in a clothes peg; Use torn white paper instead of cotton wool; Make a group snowy landscape on a big sheet",
  conseils_securite: "Watch children who put cotton wool in their mouths: it can get stuck in the throat. Put the glue away after use.",
};

export const ACTS30: TraductionActivite = {
  titre: "Making crêpe batter together",
  materiel_texte: "Wheat flour (gluten), eggs, milk, butter, mixing bowl, whisk, ladle, crêpe pan",
  deroule:
    "1. Wash hands and put 250 g of flour into the bowl, with each child adding their own spoonful.\n" +
    "2. Crack four eggs into a separate bowl, helping each child tap their egg on the edge, then pour them into a well in the flour.\n" +
    "3. Take turns to whisk while gradually pouring in 500 ml of milk, until the batter is smooth.\n" +
    "4. Add 50 g of melted butter, leave to rest, then cook the crêpes in the pan while the children watch from a distance.\n" +
    "5. Taste the warm crêpes plain or with a little sugar or jam.",
  benefices: "Cracking an egg, pouring the milk and whisking are grown-up tasks that call for precision and attention. Watching runny batter turn into a crêpe fascinates children and brings to life a February tradition, the crêpes of Candlemas in France, much like Pancake Day.",
  variations: "Make small thick pancakes that are easy to hold; Compare the batter before and after resting; Fill the crêpes with homemade apple purée",
  conseils_securite: "Allergens: gluten (wheat flour), egg, milk and butter; check the allergies of the children present. The pan, the hob and the raw batter stay out of reach: the children watch the cooking sitting down, well away from the hob, and the adult checks the crêpes' temperature before serving.",
};

export const ACTS31: TraductionActivite = {
  titre: "The little crêpe café",
  materiel_texte: "Felt, toy frying pans, spatulas, plates, chalkboard, aprons",
  deroule:
    "1. Cut out yellow felt circles for the crêpes and other colours for the fillings: strawberry, chocolate, banana.\n" +
    "2. Set up the crêpe café with toy frying pans, spatulas, plates and a chalkboard to draw the menu on.\n" +
    "3. Share out the roles: a cook who tosses the crêpes, a waiter who takes the order, customers who order.\n" +
    "4. Play the order right through: ‘I'd like a chocolate crêpe, please!’ ‘Coming right up!’ ‘Thank you!’\n" +
    "5. Swap roles so that everyone gets to be the cook, the waiter and a customer.",
  benefices: "Ordering, serving and saying thank you practise everyday language and polite phrases. Matching the fillings to the orders exercises memory and attention.",
  variations: "Add a till and cardboard coins for older children; Toss the felt crêpes and catch them in the pan; Read a picture book about crêpes or pancakes afterwards",
  conseils_securite: "Check that the felt pieces and the play kitchen utensils are too big to be swallowed.",
};

export const ACTS32: TraductionActivite = {
  titre: "Flipping crêpe rhyme",
  materiel_texte: "Yellow scarf, toy frying pan",
  deroule:
    "1. Show a yellow scarf scrunched into a ball in a toy frying pan: here's the crêpe.\n" +
    "2. Say a little rhyme in rhythm, ‘A crêpe in the pan, I toss it up high… flip! Now it's turned over!’, throwing the scarf upwards on ‘flip’.\n" +
    "3. Let each child toss the crêpe and catch the scarf as it floats down, saying the rhyme again with them.\n" +
    "4. Change the pace, very slow, very fast, then very high, until the crêpe lands on your head.",
  benefices: "The repeated, expected game encourages children to say the rhyme with you and to look forward to the ‘flip’. Throwing and catching a slowly falling scarf is within reach of even the youngest.",
  variations: "Toss the crêpe holding the pan in pairs; Swap the scarf for a felt crêpe; Say the rhyme while rocking babies on your knees",
  conseils_securite: "",
};

export const ACTS33: TraductionActivite = {
  titre: "Paper plate mask",
  materiel_texte: "Paper plates, paint, paintbrushes, feathers, stickers, lolly sticks, sticky tape",
  deroule:
    "1. Cut two eye holes in each plate beforehand, at the right height for each child.\n" +
    "2. Paint the plate in one or two colours with a chunky brush and leave it to dry.\n" +
    "3. Decorate with feathers, stickers and strips of paper, each child choosing their character: lion, cat, bird, clown.\n" +
    "4. Tape a lolly stick to one side so the mask can be held in the hand.\n" +
    "5. Look in the mirror wearing the mask, then keep it for the carnival parade.",
  benefices: "Making their own mask and hiding behind it lets children play at being someone else and laugh at the change. Painting and sticking develop fine motor skills.",
  variations: "Make a half-mask for children who don't like their face covered; Add paper ears; Just draw the character's features with chunky felt tips",
  conseils_securite: "A hand-held mask avoids elastic round the head. Never make a child wear a mask: some children are frightened by a hidden face, even their own. Keep an eye on feathers and stickers with under-3s.",
};

export const ACTS34: TraductionActivite = {
  titre: "Carnival parade with music",
  materiel_texte: "Dressing-up clothes, masks, maracas, tambourine, speaker, paper streamers",
  deroule:
    "1. Bring out the dressing-up clothes, the masks you have made and the instruments, and let everyone choose a costume.\n" +
    "2. If wanted, draw on a moustache or rosy cheeks, with the agreement of the child and their parents.\n" +
    "3. Put on some lively music and set off in a procession through the house or garden, instruments in hand.\n" +
    "4. Stop along the way: dance, introduce yourselves (‘I'm a lion!’), throw streamers.\n" +
    "5. Finish with a big ring dance, then a quiet break while taking off the costumes.",
  benefices: "The parade mixes role play, movement and music, and gives everyone a chance to show themselves to the group. It is a celebration that brings the children closer together.",
  variations: "Invite parents to an end-of-day parade; March to the beat of a tambourine that slows down and speeds up; Take a group photo in costume",
  conseils_securite: "Face paints made for children only, tried on the wrist the day before. No small confetti with under-3s and no spray streamers. Costumes without cords and the right length so nobody trips.",
};

export const ACTS35: TraductionActivite = {
  titre: "Giant confetti bath",
  materiel_texte: "Tissue paper, crêpe paper, scissors, large plastic tub, beakers",
  deroule:
    "1. Cut big pieces of confetti out of tissue paper and crêpe paper, as wide as an adult's palm, and fill a large plastic tub with them.\n" +
    "2. Sit the children round the tub, or inside it, and let them plunge their hands in, stir, scrunch and listen to the rustling.\n" +
    "3. Throw handfuls into the air to make a shower of colour, and fill and empty beakers.\n" +
    "4. Gather everything up at the end with a race to see who can fill the tub fastest.",
  benefices: "Light paper that rustles and flutters introduces new textures and bright colours. Grasping, scrunching and throwing work the grip of the youngest.",
  variations: "Hide toys under the confetti; Add long strips of crêpe paper; Sort the confetti by colour with older children",
  conseils_securite: "Giant confetti only: small carnival confetti sticks to the roof of the mouth and can choke a baby. Stay next to the children and remove any chewed pieces; wet crêpe paper runs.",
};

export const ACTS36: TraductionActivite = {
  titre: "Sprouting lentils",
  materiel_texte: "Green lentils, cotton wool, saucers, spray bottle",
  deroule:
    "1. Line a saucer with cotton wool for each child and dampen it with the spray bottle, which children love to squeeze.\n" +
    "2. Give each child a pinch of lentils to place one by one on the cotton wool, a little apart.\n" +
    "3. Put the saucers near a window, each labelled with its gardener's name.\n" +
    "4. Every morning, spray on a little water and watch: the seed swells, a white shoot appears, then a green stem stands up.\n" +
    "5. After a week, compare the shoots, measure them with a lolly stick and take a photo for the parents.",
  benefices: "Seeing a seed become a plant in a few days makes the life cycle of plants real. Watching every day teaches patience and gives words to describe what is changing.",
  variations: "Sow cress seeds too; Sprout a lentil against the side of a jar to see the root; Draw the shoot every day in a little notebook",
  conseils_securite: "Dry lentils are small and can be inhaled: hand them out one at a time to under-3s and count the ones left over. The sprouts are not for eating.",
};

export const ACTS37: TraductionActivite = {
  titre: "Radishes in little pots",
  materiel_texte: "Small plant pots, compost, radish seeds, trowels, watering can, washing-up bowl",
  deroule:
    "1. Set out a bowl of compost, some small pots and little trowels outside, or on a cloth indoors.\n" +
    "2. Fill the pots with compost using the trowels, then press it down gently with a flat hand.\n" +
    "3. Make a little hole with a finger and drop in two or three radish seeds, handed out one at a time by the adult.\n" +
    "4. Cover with a little compost and water with a fine sprinkle from a small watering can.\n" +
    "5. Put the pots in the sun, water every day and pull up the radishes three to four weeks later to taste them.",
  benefices: "Sowing, watering and then harvesting take children along the whole journey from seed to plate. Radishes grow fast, which suits the patience of toddlers.",
  variations: "Sow nasturtiums or beans; Decorate the pots before sowing; Sow straight into a corner of the garden",
  conseils_securite: "Use compost with no added fertiliser and wash hands afterwards. Hand out seeds one at a time to the youngest, who put them in their mouths.",
};

export const ACTS38: TraductionActivite = {
  titre: "Grass-haired head",
  materiel_texte: "Tights, compost, grass seed, elastic bands, felt-tip pens, saucers",
  deroule:
    "1. Cut the foot off an old pair of tights and pour in a spoonful of grass seed, which will become the hair.\n" +
    "2. Then fill with compost together with the children until it makes a ball the size of an orange, and tie a knot.\n" +
    "3. Pinch a little bit of the ball and twist an elastic band round it to make the nose, then draw on eyes and a mouth with felt tips.\n" +
    "4. Sit the head on a saucer, seeds at the top, and water it well.\n" +
    "5. Water it every day: after a week the grassy hair grows and can be trimmed with scissors.",
  benefices: "Making a character that starts to grow combines creativity with watching nature. Children grow fond of their little head and take care to water it every day.",
  variations: "Use cress seeds that grow even faster; Add two ears pinched with elastic bands; Give each head a name",
  conseils_securite: "Keep elastic bands and seeds out of reach of the youngest. Wash hands after handling the compost.",
};

export const ACTS39: TraductionActivite = {
  titre: "The flower shop",
  materiel_texte: "Fabric flowers, vases, buckets, baskets, toy scales, toy till",
  deroule:
    "1. Set up a stall with fabric or paper flowers arranged in buckets and vases, some scales and a till.\n" +
    "2. Play the shopkeeper first to show how: welcome the customer, offer flowers, name the colours.\n" +
    "3. Let one child be the shopkeeper and the others customers, each with a basket to carry their bunches home.\n" +
    "4. Make up bunches to order: ‘three yellow flowers’, ‘a red one and a white one’.\n" +
    "5. Swap roles, then give the bunches to whoever each child chooses.",
  benefices: "Playing shops practises everyday exchanges, numbers and colours. Making up a bunch to order exercises listening and memory.",
  variations: "Sell seed packets and pots too; Make the flowers from crêpe paper first; Play florists outside with real wild flowers",
  conseils_securite: "Check that the fabric flowers have no exposed wire stems and no small parts that come off. Use cardboard coins big enough not to be swallowed.",
};

export const ACTS40: TraductionActivite = {
  titre: "Colour egg hunt",
  materiel_texte: "Plastic eggs, baskets, coloured ribbons",
  deroule:
    "1. Hide plastic eggs in four colours around the garden, in plain sight for the youngest and better hidden for older children.\n" +
    "2. Tie a coloured ribbon to each basket and give each child, or each team, one colour to look for.\n" +
    "3. Off you go: each child only picks up eggs of their own colour and leaves the others for their friends.\n" +
    "4. Meet up to count the eggs in each basket and check the colours together.\n" +
    "5. Open the eggs, which hide a little picture or a sticker, then hide them all again for a second round.",
  benefices: "Looking for just one colour means observing, sorting and holding back from grabbing everything. Running, bending down and searching the bushes get the whole body moving.",
  variations: "Hide cardboard eggs indoors if it rains; Match each egg to the nest of the same colour; Look for eggs of different sizes too",
  conseils_securite: "Walk round the garden before hiding the eggs (poisonous plants, tools, holes) and only use eggs too big to be swallowed. No chocolate eggs for the youngest: they contain milk and sometimes nuts.",
};

export const ACTS41: TraductionActivite = {
  titre: "Sponge-printed Easter eggs",
  materiel_texte: "Card, sponges, clothes pegs, paint, plates, scissors",
  deroule:
    "1. Cut big egg shapes out of card, one per child, with their name on the back.\n" +
    "2. Cut up pieces of sponge and clip them into clothes pegs so they can be held without messy fingers.\n" +
    "3. Pour two or three colours of paint onto plates.\n" +
    "4. Show how to dab the sponge onto the egg, then let the children make their own design, changing colours and mixing them.\n" +
    "5. Once dry, hang the eggs on a branch in a vase or put them up in the window.",
  benefices: "Dabbing means judging the pressure and aiming, which refines movements. Children watch colours mix and decorate the house for spring.",
  variations: "Print with bottle corks or halved potatoes; Stick on pieces of tissue paper instead of paint; Decorate one giant egg together",
  conseils_securite: "Washable, non-toxic paint, aprons on, and watch for fingers going into mouths. Throw away sponges that start to crumble.",
};

export const ACTS42: TraductionActivite = {
  titre: "Hopping bunny rhyme",
  materiel_texte: "Bunny ear headbands, tambourine",
  deroule:
    "1. Put a bunny ear headband on each child and all crouch down in a circle, as if in a burrow.\n" +
    "2. Softly sing a bunny rhyme, one you know or a made-up one (‘Little bunny's sleeping in his burrow…’), brushing the tambourine while the children keep still.\n" +
    "3. On the signal ‘Wake up, little bunny!’, everyone hops on the spot or across the room to the beat of the tambourine.\n" +
    "4. At the loudest tap on the tambourine, everyone hurries back to their burrow and curls up small, then you start again.",
  benefices: "Switching between keeping still and hopping on a signal develops listening, body control and coordination. Repeating the rhyme fixes the vocabulary.",
  variations: "Jump like a frog or a kangaroo; For the youngest: hop while holding both your hands; Hide fabric carrots to bring back to the burrow",
  conseils_securite: "Clear away furniture with sharp corners and do the hopping on a mat or a non-slip floor.",
};

export const ACTS43: TraductionActivite = {
  titre: "Matching egg halves",
  materiel_texte: "Plastic eggs, basket, muffin tin, pompoms",
  deroule:
    "1. Open some plastic eggs of several colours in front of the children and jumble all the halves together in a basket.\n" +
    "2. Show how to look for two halves of the same colour and push them together until they click.\n" +
    "3. Let each child close their eggs, helping them to twist and press with both hands.\n" +
    "4. Put the finished eggs in a muffin tin, one in each hole.\n" +
    "5. For the more skilful, slip a big pompom into some eggs before closing them, to be discovered later.",
  benefices: "Matching two halves and fitting them together strengthen the fingers and two-handed coordination, while practising colour recognition.",
  variations: "Put together halves of different colours to make two-tone eggs; Line up the eggs from smallest to biggest; Hide the eggs around the room before putting them together",
  conseils_securite: "Choose strong eggs that are big enough: a cracked half pinches or cuts, and a small egg can be swallowed. Pompoms bigger than a toilet-roll tube.",
};

export const ACTS44: TraductionActivite = {
  titre: "Fingerprint card",
  materiel_texte: "Thin card, finger paint, plate, felt-tip pens, wipes",
  deroule:
    "1. Fold a sheet of thin card in half to make a card, one per child for each person they want to thank.\n" +
    "2. Pour two or three colours of finger paint onto a plate.\n" +
    "3. Guide the child's index finger to make prints in a circle: they become the petals of a flower or a bunch of balloons.\n" +
    "4. Then draw the stems with felt tips, the child making marks in their own way, and wipe their fingers.\n" +
    "5. Write down a little message the child dictates for the person they love and help them give the card at home time.",
  benefices: "Giving something they have made with their own hands gives children a way to show their love. Printing with a fingertip refines movements.",
  variations: "Make a whole handprint in a heart shape; Slip a photo of the child inside the card; Make a card for a grandparent or an aunt to suit each family",
  conseils_securite: "Washable, non-toxic paint, and watch for fingers going into mouths. Think of every kind of family: let the child choose who the card is for, without assuming a mummy and a daddy.",
};

export const ACTS45: TraductionActivite = {
  titre: "Pasta necklace gift",
  materiel_texte: "Dried wheat pasta (gluten), laces with stiff tips, paint, paintbrushes",
  deroule:
    "1. The day before, paint large dried wheat pasta tubes, penne or rigatoni, with the children and leave them to dry.\n" +
    "2. Tie a piece of pasta to the end of each lace so the next ones don't slide off.\n" +
    "3. Show how to hold the lace by its stiff tip, thread on a piece of pasta and push it to the end.\n" +
    "4. Let everyone thread at their own pace, naming the colours or following a simple pattern: a red one, a yellow one.\n" +
    "5. Tie the necklace at the right length and slip it into a decorated envelope to give as a present.",
  benefices: "Threading means coordinating both hands and aiming for a small hole, great preparation for holding a pencil later. Children make a present they are proud to give.",
  variations: "Thread onto a stiff straw for the youngest; Use big wooden beads instead of pasta; Make a shorter bracelet",
  conseils_securite: "Dried pasta is mouth-sized: supervise constantly and count the pieces at the end. Because of the risk of strangling, a necklace is never worn at nap time or away from the adult.",
};

export const ACTS46: TraductionActivite = {
  titre: "The people I love book",
  materiel_texte: "Family photos, exercise book, glue, felt-tip pens",
  deroule:
    "1. A few days before, ask each family for photos of the people who matter to their child: parents, grandparents, brothers and sisters, godmother, neighbour.\n" +
    "2. Sit down with the child and look at the photos one by one, letting them name each person.\n" +
    "3. Stick one photo on each page of a small exercise book, with the child pressing down hard so it stays.\n" +
    "4. Under each photo, write what the child says about the person: ‘Nanny makes cakes.’\n" +
    "5. Read the book back with the child, then leave it in the book corner before they take it home.",
  benefices: "Talking about the people they love helps children build sentences around what matters to them. The book becomes a comforting thing to look through when they miss their family.",
  variations: "Laminate the pages for the youngest; Add a page for the family pet; Make a group book with one page per child",
  conseils_securite: "Respect every kind of family without assuming anything, and ask parents' permission before showing the photos. Put the glue away after use.",
};

export const ACTS47: TraductionActivite = {
  titre: "Water pouring tub",
  materiel_texte: "Washing-up bowl, beakers, funnels, sieves, bottles, watering cans, towels",
  deroule:
    "1. Put a large bowl on a towel in the shade and fill it with a few centimetres of lukewarm water.\n" +
    "2. Set out beakers, funnels, sieves, bottles and small watering cans around it.\n" +
    "3. Let the children pour, fill, empty and watch freely, in swimsuits or swim nappies.\n" +
    "4. Put words to what they discover: ‘The water runs out through the holes’, ‘The bottle is full’.\n" +
    "5. Empty the bowl at the end and leave everything to dry in the sun.",
  benefices: "Filling and emptying develop coordination, precision and early ideas of quantity. Water soothes and captivates, and everyone explores at their own pace.",
  variations: "Add toys that float and others that sink; Tint the water with food colouring; Add sponges to squeeze",
  conseils_securite: "Never take your eyes off the children: a toddler can drown in a few centimetres of water. Empty the bowl as soon as play ends, protect from the sun (hat, sun cream, shade) and have spare clothes ready.",
};

export const ACTS48: TraductionActivite = {
  titre: "Barefoot garden trail",
  materiel_texte: "Washing-up bowls, pebbles, sponges, wood chips, towels",
  deroule:
    "1. Line up four or five shallow bowls on the grass, filled with different things: lukewarm water, smooth pebbles, wet sponges, wood chips, freshly cut grass.\n" +
    "2. Take off shoes and socks, and walk barefoot on the grass first to get used to it.\n" +
    "3. Step through each bowl holding hands, taking time to feel: it's prickly, it's soft, it's cold.\n" +
    "4. Ask the child which one they like best and let them do the trail again on their own or in a different order.\n" +
    "5. Finish with a foot bath in clean water and a rub with a towel.",
  benefices: "Walking barefoot on different textures wakes up the soles of the feet, balance and body awareness. Children learn to describe what they feel.",
  variations: "Do the trail with eyes closed with older children; Add a bowl of mud; For babies: carry them and just dip their feet in",
  conseils_securite: "Check the grass before you start (bees, thistles, droppings, litter) and stay next to the bowls of water. No bare feet on scorching ground: choose the morning or the shade.",
};

export const ACTS49: TraductionActivite = {
  titre: "Sand pies and moulds",
  materiel_texte: "Sandpit, buckets, spades, rakes, sand moulds, watering can",
  deroule:
    "1. Dampen the sand with the watering can: wet, it holds its shape; dry, it runs through your fingers.\n" +
    "2. Offer buckets, spades, rakes and moulds in different shapes: star, shell, turtle.\n" +
    "3. Show how to fill the mould, pat it down with the back of the spade, turn it over in one go and tap it before lifting.\n" +
    "4. Let the children build, turn out, squash and start again, on their own or together.\n" +
    "5. Decorate the sand pies with sticks, leaves or shells, then rake the sandpit smooth to leave it tidy.",
  benefices: "Patting down, turning over and lifting off the mould take strength, patience and two-handed coordination. Sand invites children to build together and compare dry with wet.",
  variations: "Play bakers selling sand cakes; Hide shells to find; For babies: a tub of fine sand indoors on a cloth",
  conseils_securite: "Cover the sandpit when it isn't in use, because of cats, and check it is clean before playing. Stop children putting sand in their mouths or throwing it, and wash hands afterwards.",
};

export const ACTS50: TraductionActivite = {
  titre: "Painting the wall with water",
  materiel_texte: "Chunky paintbrushes, paint rollers, buckets, sponges",
  deroule:
    "1. Fill buckets with water and hand out chunky paintbrushes and paint rollers.\n" +
    "2. Choose a wall, a fence, a gate or the patio floor, in the sun.\n" +
    "3. Paint with water: the child sees their dark mark appear on the surface.\n" +
    "4. Watch the mark fade as it dries and start again, higher, bigger, in lines or circles.\n" +
    "5. With older children, draw simple shapes (a sun, a house, waves) for the others to go over with their brushes.",
  benefices: "Painting with big movements on an upright wall works the shoulder, arm and wrist, getting ready for mark making. Water that dries and vanishes intrigues children and shows them what the sun does.",
  variations: "Use sponges or spray bottles; Paint on a chalkboard or a plank; Add a little chalk mixed with water to leave a mark",
  conseils_securite: "Choose a wall without rough render that could graze, away from the road. Hats, sun cream and drinking water in hot weather.",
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
