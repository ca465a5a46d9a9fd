import type { TraductionActivite } from "./types";

// English texts of the booklet activities, laid over the French records by id.
// Variations are split on "," here, so none of them holds a semicolon.

export const ACT101: TraductionActivite = {
  titre: "Soap bubbles",
  materiel_texte: "Tub of bubble mixture and its wand",
  deroule:
    "1. Have the children sit or stand facing you, with your back to the wind if you are outside.\n" +
    "2. Gently blow a first stream of bubbles above the children and watch them float down.\n" +
    "3. Invite the children to follow the bubbles with their eyes, reach out and pop them with a fingertip.\n" +
    "4. Blow higher or further so that walkers move about, stretch up on tiptoe or clap their hands.\n" +
    "5. Let older children have a go at blowing, with you holding the wand, showing them how to blow out without sucking in.",
  benefices: "Following a bubble with the eyes and catching it practise visual tracking and hand-eye coordination. Bubbles captivate even the tiniest and calm an unsettled group.",
  variations: "Pop the bubbles with a foot or an elbow, Count the bubbles you catch, Blow giant bubbles with a loop of plastic-coated wire",
  conseils_securite: "Keep the bottle out of reach: bubble mixture is not for drinking and stings the eyes. Wipe the floor, which gets slippery, and rinse an affected eye with clean water.",
};

export const ACT102: TraductionActivite = {
  titre: "Black and white contrast cards",
  materiel_texte: "Black and white cards, baby play mat",
  deroule:
    "1. Lay the baby on their back or tummy on the play mat, at a time when they are wide awake and relaxed.\n" +
    "2. Show a high-contrast card (chequerboard, spiral, simple face) about 25 cm from their eyes, talking softly.\n" +
    "3. Slowly move the card from left to right, see whether their eyes follow it, then pause.\n" +
    "4. Change the card when they look away, and stop as soon as they yawn, cry or turn their head.",
  benefices: "Black and white patterns are what young babies see best: they catch their attention and practise visual tracking. It is also a special one-to-one moment.",
  variations: "Draw the cards with black marker on white card, Stand a card up in front of them during tummy time, Move on to red and black cards at around 4 months",
  conseils_securite: "Laminated cards with rounded corners, never left within reach of the baby's mouth unsupervised. Keep sessions short and respect the signs of tiredness.",
};

export const ACT103: TraductionActivite = {
  titre: "Little foot massage",
  materiel_texte: "Vegetable oil, towel, changing mat",
  deroule:
    "1. Choose a calm moment, well away from feeds, in a warm room, and wash your hands.\n" +
    "2. Lay the baby on their back on a soft towel and take off their socks and trousers, telling them what you are doing at each step.\n" +
    "3. Warm a drop of oil in your palms and slowly massage the foot from heel to toes, pressing gently.\n" +
    "4. Roll each toe between two fingers while humming, then move on to the other foot.\n" +
    "5. Stop as soon as the baby tenses up or turns away, dress them again and carry on with a cuddle.",
  benefices: "Gentle, enveloping touch soothes babies and builds their trust in the adult. It also helps them discover their feet, a part of the body they rarely see.",
  variations: "Massage the hands in the same way, Massage over clothes without oil, Say a little rhyme for each toe",
  conseils_securite: "Get the parents' agreement and choose the oil with them: no essential oils, and no almond or peanut oil, which can trigger allergies. Never massage a baby who is unwell, feverish or has broken skin.",
};

export const ACT104: TraductionActivite = {
  titre: "Face-to-face babbling",
  materiel_texte: "Nursing pillow, baby play mat",
  deroule:
    "1. Lay the baby on the mat or prop them in a nursing pillow, their face about thirty centimetres from yours.\n" +
    "2. Wait until they look at you, then talk slowly in a sing-song voice, with big facial expressions.\n" +
    "3. When they coo, answer by copying their sounds, then go quiet to give them their turn, just like a real conversation.\n" +
    "4. Put words to what they are doing (‘You're sticking your tongue out!’) and stop when they look away.",
  benefices: "These first turns at talking lay the foundations of communication and language. Feeling listened to and copied builds a baby's confidence.",
  variations: "Have the same chat during nappy changes, Look at each other together in a safety mirror, Stick out your tongue or open your mouth wide and wait for them to copy",
  conseils_securite: "Never leave a baby alone or asleep in a nursing pillow: they can slip down into it and suffocate.",
};

export const ACT105: TraductionActivite = {
  titre: "Tummy time mirror",
  materiel_texte: "Safety mirror, baby play mat, towel",
  deroule:
    "1. Put the baby, awake, on their tummy on a firm mat, with a rolled-up towel under their chest if they need it.\n" +
    "2. Stand a safety mirror up in front of them at their eye level.\n" +
    "3. Lie down facing them, talk to them and tap the mirror to encourage them to lift their head.\n" +
    "4. Praise every effort, then turn them onto their back as soon as they cry or rest their head down.\n" +
    "5. Repeat for a few minutes several times a day, gradually making it longer.",
  benefices: "Tummy time strengthens the neck, back and arms and prepares for rolling over, sitting and crawling. The mirror gives them a good reason to lift their head.",
  variations: "Lay the baby on their tummy on your chest while you lie back, Swap the mirror for a brightly coloured jingly rattle, Put different fabrics under their hands",
  conseils_securite: "Only when the baby is awake and you are watching. If they fall asleep, turn them onto their back: babies always sleep on their backs.",
};

export const ACT106: TraductionActivite = {
  titre: "Treasure basket",
  materiel_texte: "Low basket, wooden spoon, whisk, ball of wool, sponge, brush, pine cone",
  deroule:
    "1. Fill a low, sturdy basket with a dozen everyday objects made of different materials: wooden spoon, small whisk, ball of wool, natural sponge, brush, big pine cone.\n" +
    "2. Sit the baby securely next to the basket, with a cushion behind them if they are still wobbly sitting up.\n" +
    "3. Settle close by, quiet and attentive, and let them choose, mouth, bang and compare without stepping in.\n" +
    "4. Respond to their looks and name the object they show you, without interrupting their exploring.\n" +
    "5. Wash the objects after the session and swap a few of them each week.",
  benefices: "Freely exploring real objects of different shapes, weights and materials feeds all the senses and concentration. Babies choose, decide and discover at their own pace.",
  variations: "Make a basket of a single material: all wood or all metal, Add objects that make a noise, Offer one basket to two babies sitting face to face",
  conseils_securite: "Check every object: bigger than the baby's fist, with no small parts, splinters, sharp edges or string. The adult always stays close by, even without stepping in.",
};

export const ACT107: TraductionActivite = {
  titre: "Shaker bottles",
  materiel_texte: "Plastic bottles, glitter, beads, rice, strong glue, sticky tape",
  deroule:
    "1. In advance, fill several small clear bottles: one with water and glitter, one with rice, one with beads, one with coloured water and oil.\n" +
    "2. Glue each lid on with strong glue and wrap thick tape round it.\n" +
    "3. Put the bottles on the floor near babies who are sitting or on their tummies, and let them grab them and roll them.\n" +
    "4. Shake a bottle near the child so they hear the sound or see the glitter swirl, then hand it to them.\n" +
    "5. Let them play freely, noticing which ones they like best, and check the lids at the end.",
  benefices: "Shaking, rolling and watching what moves inside develop grasping, attention and an understanding of cause and effect. Every bottle has a different sound and movement.",
  variations: "Fill a bottle with water and big buttons that sink slowly, Compare a full bottle with an empty one, Find the two bottles that make the same sound with older children",
  conseils_securite: "Lids glued and taped, checked before every session: the contents must never be able to come out. Remove any bottle that is cracked or chewed.",
};

export const ACT108: TraductionActivite = {
  titre: "Scarf peekaboo",
  materiel_texte: "Scarf, comforter",
  deroule:
    "1. Sit facing the baby with a light scarf in your hand and catch their eye.\n" +
    "2. Hide your face behind the scarf, asking ‘Where am I?’, wait a moment then whip it away: ‘Peekaboo!’\n" +
    "3. Then hide their comforter under the scarf while they watch, and encourage them to find it by pulling the fabric.\n" +
    "4. Finish by putting the scarf on the baby's head so they can pull it off and reappear, to their great delight.",
  benefices: "Watching a face or a toy disappear and come back helps babies understand that something still exists when they cannot see it. This discovery also helps them cope with separations.",
  variations: "Hide behind a piece of furniture or a door, Hide the comforter under one of two scarves, Make the comforter reappear to a little song",
  conseils_securite: "Use a light, airy scarf, never left over the face: the child must be able to pull it off alone in one movement. Put the scarf away after the game.",
};

export const ACT109: TraductionActivite = {
  titre: "Crawling tunnel",
  materiel_texte: "Fabric play tunnel, cushions, ball",
  deroule:
    "1. Open out a fabric tunnel on a mat and wedge both ends with cushions.\n" +
    "2. Go to the other end, look at the child through the opening and call them.\n" +
    "3. Roll a ball through the tunnel to make them want to crawl after it.\n" +
    "4. Welcome them at the exit with lots of encouragement, then let them go again in either direction.\n" +
    "5. For a hesitant child, shorten the tunnel by folding it up or use a sheet stretched over two chairs instead.",
  benefices: "Crawling through an enclosed space strengthens crawling, arm and leg coordination and the sense of one's body in space. Coming out of the tunnel and finding the adult is reassuring and fun.",
  variations: "Add cushions to climb over at the exit, Hide a comforter in the middle of the tunnel, Make a tunnel of cardboard boxes open at both ends",
  conseils_securite: "A stable tunnel on a soft floor, with no frame sticking out. Only one child in the tunnel at a time, and both openings always in sight.",
};

export const ACT110: TraductionActivite = {
  titre: "Rolling the ball to you",
  materiel_texte: "Soft ball",
  deroule:
    "1. Sit on the floor facing the child, legs apart to make a channel, with the child also sitting with legs apart.\n" +
    "2. Gently roll a big soft ball towards them, saying their name.\n" +
    "3. Encourage them to stop it with their hands, then send it back by pushing with both hands.\n" +
    "4. Widen the circle to other children: say the name of the child you are rolling the ball to.\n" +
    "5. For walkers, roll the ball a little further and let them run after it.",
  benefices: "Stopping and returning the ball develop two-handed coordination, attention and balance when sitting. Waiting for a turn and saying names turn it into a real group game.",
  variations: "Roll the ball down a sloping board, Play with a ball that has a bell inside, Kick it back with older children",
  conseils_securite: "A light, soft ball, too big to fit in the mouth. Outside, play away from the road and from any water.",
};

export const ACT111: TraductionActivite = {
  titre: "Posting box with lids",
  materiel_texte: "Box with a lid, jar lids, craft knife, sticky tape",
  deroule:
    "1. Out of the children's sight, cut a slot in the plastic lid of an empty box with a craft knife, then cover the edges with tape.\n" +
    "2. Collect about ten large jar lids or wide wooden tokens.\n" +
    "3. Slowly show how to post a lid through the slot and listen to the noise it makes as it drops.\n" +
    "4. Let the child have a go, turning the lid to find the right way, and encourage them without doing it for them.\n" +
    "5. Open the box to get everything back out, count the lids and start again.",
  benefices: "Turning an object to fit it through a slot practises precision, wrist rotation and hand-eye coordination. The sound of it dropping rewards every success.",
  variations: "Cut a round hole for balls, Post playing cards through a thinner slot, Draw a face on the box that gobbles up the lids",
  conseils_securite: "Posting objects too big to fit through a toilet-roll tube, and the edges of the slot checked before every session. The craft knife stays out of reach.",
};

export const ACT112: TraductionActivite = {
  titre: "Knock-down cup tower",
  materiel_texte: "Stacking cups",
  deroule:
    "1. Put a set of stacking cups of different sizes in front of the child.\n" +
    "2. While they watch, build a tower of upside-down cups, from biggest to smallest.\n" +
    "3. Let them knock it down with one swipe and laugh together as it falls.\n" +
    "4. Then invite them to stack the cups in their turn, or to nest them inside each other, looking for the right order.\n" +
    "5. Name the sizes as you play: ‘the big one, the small one, an even smaller one’.",
  benefices: "Stacking and nesting introduce size, order and balance. Knocking down and building again teach children to try again without losing heart.",
  variations: "Hide a toy under one of the cups, Fill the cups with water outside, Stack boxes of different sizes",
  conseils_securite: "Cups with no cracks or broken edges. Clear the space around so the tower falls onto a mat.",
};

export const ACT113: TraductionActivite = {
  titre: "Mess-free paint bag",
  materiel_texte: "Zip-lock freezer bags, poster paint, sticky tape, sheet of paper",
  deroule:
    "1. Put a few spoonfuls of poster paint in two or three colours into a zip-lock freezer bag, well apart.\n" +
    "2. Squeeze out the air, seal the bag and reinforce the seal with wide tape.\n" +
    "3. Tape the bag flat onto a white sheet, on the floor or a low table, with tape on all four sides.\n" +
    "4. Let the child press, pat and spread the paint with a finger or the flat of their hand, and watch the colours mix.\n" +
    "5. Name the colours that appear and the marks they make, then change bags for other colours.",
  benefices: "Toddlers discover paint, its colours and how they mix without getting messy or putting it in their mouths. Pressing and spreading with a finger work the hand and coordination.",
  variations: "Tape the bag to a window to see the light through it, Add hair gel for a thicker texture, Slip some chunky glitter into the paint",
  conseils_securite: "Check the bag is strong before and during play and remove any bag that is split or bitten. Never leave a plastic bag within a child's reach: it is a suffocation risk.",
};

export const ACT114: TraductionActivite = {
  titre: "Chunky crayons, big paper",
  materiel_texte: "Brown paper roll, wax crayons, sticky tape",
  deroule:
    "1. Tape a big sheet of brown paper to the floor so it doesn't move under their hands.\n" +
    "2. Put some chunky wax crayons, easy to grip in a fist, in a box.\n" +
    "3. Show a mark (a line, a circle, some dots), then let the child scribble freely, sitting or kneeling.\n" +
    "4. Talk about their marks without trying to get them to draw something: ‘Oh, a big line going up!’\n" +
    "5. Date the sheet, write the names next to the scribbles and put it up at child height.",
  benefices: "Scribbling is the first step towards drawing and writing: it practises holding a crayon, big arm movements and discovering mark making. Drawing together on the same sheet gets children interacting.",
  variations: "Tape the sheet to the wall to draw standing up, Draw to slow music and then fast music, Use chunky chalks outside instead of crayons",
  conseils_securite: "Non-toxic wax crayons, with no broken bits within reach of mouths. Keep an eye on children who chew the crayons.",
};

export const ACT115: TraductionActivite = {
  titre: "Semolina pouring tray",
  materiel_texte: "Wheat semolina (gluten), large tray, spoons, funnel, beakers, sieve, sheet",
  deroule:
    "1. Spread a sheet on the floor and put a big tray holding two or three kilos of fine wheat semolina in the middle.\n" +
    "2. Set out spoons, beakers, a funnel, a sieve and a few small figures to bury around it.\n" +
    "3. Let the child plunge their hands in, let the semolina run through their fingers, and fill and empty the beakers.\n" +
    "4. Show how to pour through the funnel or shake the sieve, then let them experiment on their own.\n" +
    "5. Sweep everything up at the end with a dustpan and brush, and keep the semolina in a closed box for next time.",
  benefices: "Fine grains running through the fingers feel soothing, and pouring from one container to another practises precision. Filling and emptying introduce full and empty.",
  variations: "Use porridge oats instead of semolina, Hide animals to find, Draw roads for little lorries",
  conseils_securite: "Semolina contains gluten: check for allergies and coeliac disease. Stay next to the children, who may put it in their mouths or eyes, and don't offer it to babies who still put everything in their mouths.",
};

export const ACT116: TraductionActivite = {
  titre: "Homemade playdough",
  materiel_texte: "Plain wheat flour (gluten), fine salt, oil, food colouring, mixing bowl, rolling pins, cutters",
  deroule:
    "1. Put two cups of flour and one cup of fine salt into a bowl (any cup or mug will do, as long as it is the same one) and let the children stir with a spoon.\n" +
    "2. Add a tablespoon of oil and then, little by little, a cup of water tinted with food colouring.\n" +
    "3. Take turns to knead with both hands until you have a soft ball that no longer sticks.\n" +
    "4. Share out the dough and offer rolling pins, cutters and bottle tops to flatten, cut out, and make sausages and balls.\n" +
    "5. Keep the dough for a few days in a closed box in the fridge.",
  benefices: "Kneading, rolling and squashing strengthen the muscles of the hand and fingers. Making their own dough shows children how ingredients change.",
  variations: "Scent the dough with cinnamon, Make two colours and mix them, Press leaves or shells into the dough",
  conseils_securite: "The dough contains wheat flour (gluten) and a lot of salt: it is not for eating. Check for allergies and watch children who put it in their mouths.",
};

export const ACT117: TraductionActivite = {
  titre: "Pegs round the box",
  materiel_texte: "Wooden clothes pegs, cardboard box, bowl",
  deroule:
    "1. Put a cardboard box with a thick edge and a bowl of wooden clothes pegs, ideally with soft springs, in front of the child.\n" +
    "2. Slowly show how to open the peg between thumb and index finger and clip it onto the edge of the box.\n" +
    "3. Let the child clip all the pegs round the box, helping at first if they are straining.\n" +
    "4. Then unclip them one by one and put them back in the bowl.\n" +
    "5. For the more skilful, clip each peg onto a painted strip of the same colour.",
  benefices: "Opening a spring peg strengthens the thumb-and-finger pincer grip, which they will need later to hold a pencil. The activity calls for concentration and perseverance.",
  variations: "Hang scarves on a low washing line, Make the rays of a sun round a paper plate, Count the pegs you have clipped on",
  conseils_securite: "Check the springs, which can come loose and be swallowed, and show how to hold the peg so fingers don't get pinched.",
};

export const ACT118: TraductionActivite = {
  titre: "Big beads to thread",
  materiel_texte: "Wooden beads, laces with stiff tips, basket",
  deroule:
    "1. Offer a basket of big wooden beads and laces with stiff tips, with one bead already knotted at the other end.\n" +
    "2. Show how to hold the bead in one hand and push the stiff tip of the lace into the hole with the other.\n" +
    "3. Let the child thread at their own pace, pulling the lace to slide the bead along.\n" +
    "4. Name the colours and shapes, and suggest older children follow a simple pattern: red, yellow, red, yellow.\n" +
    "5. Undo the string at the end, counting the beads as they go back into the basket.",
  benefices: "Getting the lace into the bead and sliding it along makes both hands work together, a skill that helps with dressing and drawing. Following a pattern is an early step in logic.",
  variations: "Thread cardboard tubes for the youngest, Thread the beads onto a stiff upright rod, Make a necklace for the comforter",
  conseils_securite: "Beads over 4 cm for under-3s, counted before and after play. A lace never stays around the neck.",
};

export const ACT119: TraductionActivite = {
  titre: "Farm animal picture book",
  materiel_texte: "Board book of farm animals, farm animal figures",
  deroule:
    "1. Sit beside the child with a board book of farm animals and a few figures of the same animals.\n" +
    "2. Turn the pages together, name each animal and make its noise: the cow goes ‘moo’, the sheep goes ‘baa’.\n" +
    "3. Hand them the matching figure and invite them to put it on the right picture, point to it or make the noise.\n" +
    "4. Swap roles: ask ‘Where's the pig?’ and let the child find it in the book.",
  benefices: "Linking an object, a picture, a word and a sound builds vocabulary in a very concrete way. Sharing a book is a special moment of joint attention.",
  variations: "Do the same with woodland animals, Put the figures away in a cardboard farm, Sing a farmyard nursery rhyme",
  conseils_securite: "Figures too big to be swallowed and with no parts that come off. Wash the ones that go from mouth to mouth.",
};

export const ACT120: TraductionActivite = {
  titre: "Animal actions",
  materiel_texte: "",
  deroule:
    "1. Gather the children in a clear space and tell them everyone is going to turn into animals.\n" +
    "2. Act out a first animal with your whole body: the cat stretching on all fours and miaowing softly.\n" +
    "3. Carry on with others: the frog jumping from a crouch, the elephant stomping along swinging its trunk, the snake slithering, the bird flying.\n" +
    "4. Invite each child to suggest an animal for the others to guess and then copy.\n" +
    "5. Finish with a calm animal, the tortoise pulling into its shell, to settle back down.",
  benefices: "Copying the way an animal moves works on balance, coordination and body awareness. Guessing and naming the animal builds vocabulary.",
  variations: "Move to a tambourine that changes rhythm, Pick animal pictures out of a bag, Act out jobs or everyday actions",
  conseils_securite: "Clear away furniture with sharp corners and play barefoot or in non-slip slippers.",
};

export const ACT121: TraductionActivite = {
  titre: "Mirror game",
  materiel_texte: "",
  deroule:
    "1. Sit facing the children and announce: ‘I'm your mirror, do what I do.’\n" +
    "2. Make slow, simple movements: raise your arms, touch your nose, pat your knees, scratch your head.\n" +
    "3. Add facial expressions (smile, make big eyes, puff out your cheeks, stick out your tongue) and let the children copy.\n" +
    "4. Swap roles: a child makes the movements, and you copy them with the rest of the group.\n" +
    "5. Finish with a gentle movement, such as giving yourself a big hug, and a wide smile.",
  benefices: "Copying a movement seen face on practises observation and body awareness. Imitating expressions helps children recognise and name emotions.",
  variations: "Play standing up with whole-body movements, Act out happy then cross then surprised, Play to music that slows down and then speeds up",
  conseils_securite: "Let a child who prefers to watch before joining in do just that, and avoid big sudden movements when the children are sitting side by side.",
};

export const ACT122: TraductionActivite = {
  titre: "Little animals yoga",
  materiel_texte: "",
  deroule:
    "1. Settle in a clear space, everyone in their own spot, and start with three big breaths, filling your tummy like a balloon.\n" +
    "2. Be a cat: on all fours, round your back as you breathe out, then dip it as you look ahead.\n" +
    "3. Be a stretching dog, bottom in the air, hands and feet on the floor, then a frog crouching with knees wide apart.\n" +
    "4. Be a tree, standing on one foot with arms raised; the youngest hold an adult's hand or the wall.\n" +
    "5. Finish lying on your back like a starfish, eyes closed, for a short minute of quiet.",
  benefices: "Animal poses work on balance, flexibility and body awareness in a playful way. The breathing and lying still teach children how to calm down.",
  variations: "Tell a story that links the animals together, Do the poses in pairs holding hands, Add the butterfly sitting with the soles of the feet together",
  conseils_securite: "Never force a pose or press on a child's body. Practise on a soft floor, away from furniture.",
};

export const ACT123: TraductionActivite = {
  titre: "Neighbourhood discovery walk",
  materiel_texte: "",
  deroule:
    "1. Dress the children for the weather, put the youngest in the pushchair and take a bag with water, tissues and the first aid kit.\n" +
    "2. Set off on foot towards the park, the woods or the nearby path, with older children holding the pushchair or a hand.\n" +
    "3. Stop often to look at and name what you come across: a dog, a lorry, a flower, a bird, a puddle.\n" +
    "4. Let the walkers touch the bark of a tree, pick up a leaf and listen to the sounds, while the babies watch from the pushchair.\n" +
    "5. Head home before anyone gets tired, then talk about the walk while putting away the treasures you brought back.",
  benefices: "Going out every day brings fresh air, daylight and movement, and opens children up to the world around them. Naming what you pass builds vocabulary.",
  variations: "Look for everything that is red, Do the same walk in every season, Take a little bag for treasures",
  conseils_securite: "Take the parents' outing permissions, a charged phone and the emergency contact details with you. Count the children regularly, cross at pedestrian crossings and adjust clothing and timing to the heat or the cold.",
};

export const ACT124: TraductionActivite = {
  titre: "Colours of the market",
  materiel_texte: "",
  deroule:
    "1. Get ready for the outing: pushchair, basket, a little change and a picture list of two or three fruits to buy.\n" +
    "2. Wander between the stalls naming the fruit, vegetables, flowers and their colours, and listening to the stallholders.\n" +
    "3. Let the children smell a strawberry or a melon and touch a squash, with the stallholder's permission.\n" +
    "4. Buy the fruit on the list, and let a child hand over the coin and say thank you.\n" +
    "5. Back home, wash the fruit and share it at snack time.",
  benefices: "The market is full of colours, smells and new words, and shows where our food comes from. Buying things themselves introduces children to everyday exchanges.",
  variations: "Look for a fruit of every colour, Bring back an unfamiliar vegetable to discover, Play shops at home afterwards",
  conseils_securite: "In the crowd, keep children in the pushchair or holding hands and count them regularly. Check food allergies before any tasting and cut up hard fruit or fruit with stones for the youngest.",
};

export const ACT125: TraductionActivite = {
  titre: "A morning at the playground",
  materiel_texte: "",
  deroule:
    "1. Choose a playground with equipment for toddlers and take water, a snack and a change of clothes.\n" +
    "2. When you arrive, walk round the play area to check the ground, slides and swings: glass, dog mess, broken equipment.\n" +
    "3. Let the children climb, slide, swing and run, staying within arm's reach of the youngest.\n" +
    "4. Suggest simple games: hiding behind a tree, running to the bench, playing chase.\n" +
    "5. Give a few minutes' warning before leaving, then head home talking about everyone's adventures.",
  benefices: "Climbing, sliding and running build strength, balance and self-confidence. The playground is also a chance to meet other children.",
  variations: "Take bubbles or a ball, Have a picnic on a bench, Play hide-and-seek behind the trees",
  conseils_securite: "Equipment suited to each child's age and constant supervision on high frames and swings. In summer, hats and sun cream, and touch metal slides before letting anyone go down: they get very hot in the sun.",
};

export const ACT126: TraductionActivite = {
  titre: "Trip to a show or museum",
  materiel_texte: "",
  deroule:
    "1. Choose a show or visit designed for the very young (library, museum, children's centre) and book in advance.\n" +
    "2. Prepare the children by telling them what they are going to see, and take water, nappies and comforters.\n" +
    "3. Sit near the exit, the youngest on your lap, and watch how they react during the show.\n" +
    "4. Reassure a child who is frightened of the dark or the noise, and don't hesitate to step outside with them for a while if needed.\n" +
    "5. Back home, talk again about what they enjoyed: the colours, the music, a character or a sculpture.",
  benefices: "A suitable show or visit offers a first encounter with music, theatre or art in a new place. Talking about it afterwards helps children put words to their feelings.",
  variations: "Go to a story time at the library, Visit an outdoor exhibition, Act out the show again at home with puppets",
  conseils_securite: "Check the recommended age and the length, which must stay short for toddlers, as well as the parents' outing permissions. Protect ears from loud noise and count the children on the way in and the way out.",
};

export const ACT127: TraductionActivite = {
  titre: "Dolly's bath time",
  materiel_texte: "Bath dolls, washing-up bowl, flannel, soap, towels",
  deroule:
    "1. Put a bowl of lukewarm water on a towel, with a bath doll, a flannel, a little mild soap and a towel for each child.\n" +
    "2. Undress the doll with the child, naming the clothes, then lower it into the water supporting its head.\n" +
    "3. Wash each part of the body, naming it: the hair, the tummy, the feet, the back.\n" +
    "4. Lift the doll out, wrap it in the towel, dry it gently and dress it again.\n" +
    "5. Put it to bed or rock it while singing, then empty the bowl onto the grass or into the sink.",
  benefices: "Acting out the care they receive helps children understand everyday routines and make them their own. Naming body parts and clothes builds vocabulary.",
  variations: "Wash up the play kitchen dishes, Give the farm animals a bath, Make bubbles with a little more soap",
  conseils_securite: "Only a few centimetres of water and never a child alone near the bowl: a toddler can drown in very little water. Wipe up the wet floor to prevent slips.",
};

export const ACT128: TraductionActivite = {
  titre: "Birds at the window",
  materiel_texte: "Bird feeder, bird seed, bird picture book",
  deroule:
    "1. Hang a feeder full of seed outside a low window, where it can be seen from the play area.\n" +
    "2. Sit quietly with the children in front of the window and watch for the first visitors: blue tits, sparrows, robins.\n" +
    "3. Name the birds, point out their colours, copy their little hops and their song.\n" +
    "4. Look up each visitor in the picture book, then recognise it and point to it when it comes back.\n" +
    "5. Refill the feeder with the children every week during the cold months and count the birds that visit.",
  benefices: "Watching wild birds calls for calm and attention and brings nature close even from indoors. Feeding the birds in winter gives children a first role in caring for living things.",
  variations: "Make binoculars from two cardboard tubes, Draw the birds you have seen in a notebook, Hang up half an apple for the blackbirds",
  conseils_securite: "Choose seed without peanuts, which are common in mixes and fat balls, and keep it out of the children's reach. Wash hands after filling the feeder.",
};

export const ACT129: TraductionActivite = {
  titre: "Crunchy leaves",
  materiel_texte: "Dry leaves, basket, sheet",
  deroule:
    "1. Gather large, clean, dry leaves and spread them on a sheet on the floor or in a big low basket.\n" +
    "2. Sit the baby in the middle and let them touch, scrunch and wave the leaves and listen to them crackle.\n" +
    "3. Gently let a shower of leaves fall on their legs and name the colours: yellow, red, brown.\n" +
    "4. Watch how they react, hand them the leaf they are reaching for and help them tear it with both hands.",
  benefices: "The crackle and colours of dry leaves offer a rich sensory discovery linked to the season. Scrunching and tearing help grasping come on.",
  variations: "Seal leaves inside a clear bottle for the youngest, Add pine cones too big for the mouth, Play outside under a tree",
  conseils_securite: "Dry, clean, non-toxic leaves, with no twigs or acorns. Stay next to the baby and remove at once any bits of leaf that go into the mouth.",
};

export const ACT130: TraductionActivite = {
  titre: "Squeezy sponges",
  materiel_texte: "Sponges, washing-up bowls, beakers, towel",
  deroule:
    "1. Set up two bowls side by side on a towel, outside in the shade or on a protected floor, one full of water and the other empty.\n" +
    "2. Show how to soak a big sponge, lift it out dripping and squeeze it with both hands over the empty bowl.\n" +
    "3. Let the child carry the water from one bowl to the other this way, then compare: one empties while the other fills.\n" +
    "4. Suggest squeezing the sponge over a beaker, which is harder to aim at, or making it rain on their feet.\n" +
    "5. Finish by wringing out all the sponges and leaving them to dry in the sun.",
  benefices: "Squeezing a sponge builds strength in the hands and forearms, useful for all fine handling. Watching water move from one container to another introduces full and empty.",
  variations: "Tint the water in one of the bowls, Cut the sponges into shapes, Wash the garden toys with the sponges",
  conseils_securite: "Constant supervision near water, however shallow. Use new sponges with no cleaning product in them, and take them away as soon as a child starts nibbling.",
};

export const ACT131: TraductionActivite = {
  titre: "The scented garden",
  materiel_texte: "Lavender, mint, thyme, basil, plant pots, watering can",
  deroule:
    "1. Gather four potted herbs in the garden, or on a low tray near the window: lavender, mint, thyme, basil.\n" +
    "2. Show how to rub a leaf gently between two fingers and then smell your fingers.\n" +
    "3. Let the children smell each plant in turn, name its scent and watch for the funny faces or the smiles.\n" +
    "4. Compare by touch the soft, rough or smooth leaves, and stroke the lavender flowers.\n" +
    "5. Water the pots with the children and put them back in the sun.",
  benefices: "Rubbing and smelling living plants awaken the sense of smell, which is closely linked to memory and emotions. Looking after the pots teaches respect for living things.",
  variations: "Add a rose or honeysuckle to smell, Dry a small bunch of lavender, Flavour the snack-time water with a mint leaf",
  conseils_securite: "Choose edible, non-toxic plants, and teach the children to smell without pulling off leaves or eating them. Check that no bees are feeding on the lavender before the children come close.",
};

const traductions: Record<string, TraductionActivite> = {
  ACT101,
  ACT102,
  ACT103,
  ACT104,
  ACT105,
  ACT106,
  ACT107,
  ACT108,
  ACT109,
  ACT110,
  ACT111,
  ACT112,
  ACT113,
  ACT114,
  ACT115,
  ACT116,
  ACT117,
  ACT118,
  ACT119,
  ACT120,
  ACT121,
  ACT122,
  ACT123,
  ACT124,
  ACT125,
  ACT126,
  ACT127,
  ACT128,
  ACT129,
  ACT130,
  ACT131,
};

export default traductions;
