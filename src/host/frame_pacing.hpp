#pragma once

// The game runs on the step clock: the clock of the machine every timing of
// the game was made for, a 60 Hz screen with vsync and a graphics card that
// draws in no time. There a rest lasts its length, drawing takes nothing and
// a flip returns at the next refresh, so the snake moves 60 pixels a second
// and a countdown counts real seconds. Here the step clock keeps that rhythm
// against the real clock, whatever the screen does: where the machine is
// quicker, the game sleeps until the step clock's moment; where it falls
// behind, it goes on without sleeping and leaves out the pictures whose
// refresh has already gone by, until it has caught up. A slow machine shows
// fewer pictures, never a slower game.

// A rest of the game's rhythm, measured on the step clock: the time the
// frame took to draw counts toward it, and only what is left is slept.
void step_rest(double seconds);

// The end of a step: its picture shown at the refresh the step clock has
// reached, or, where that refresh has gone by (or the picture went unseen),
// not shown at all.
void show_frame();

// A frame of play sleeps before its poll until the latest moment from
// which its picture, drawn as quickly as it has been lately, is finished
// for its flip, or, `woken_by_news`, until a key comes before then, whose
// picture is then flipped the moment it is drawn: a key reaches the screen
// as soon as it can.
void wait_for_poll_moment(bool woken_by_news);
// A frame of play reads the clock for its picture as it starts, before its
// rules do (the game clock's tick): the moment it would start to draw on
// the reference. The answer comes later, from draw_this_step or
// keep_picture_on_screen, once the rules have made the picture.
void begin_step_on_clock();
// Asked of a step that draws a whole picture (a frame of play, a step of a
// fade): whether to draw it. Where its refresh has already gone
// by, its picture will be left out, and a step whose picture is not
// `needed` (nothing later draws over it or waits on it) is told not to draw
// it: it may draw where nobody looks, or fold its work into the next step,
// and the game catches up the sooner.
bool draw_this_step(bool needed);
// How many steps drew their whole picture so far.
long steps_drawn();

// A step whose picture is the one on screen already is told so, in place
// of draw_this_step: it may draw where nobody looks, and
// its show_frame flips nothing but ends at the step's refresh, as the flip
// of the same picture returns there on a screen with vsync (a refresh
// without a new picture shows the last one). The sound driver may rest
// there, as in a wait.
void keep_picture_on_screen();
// Told instead by a step that asks nothing of the clock and shows no new
// picture (a frame held for a rest of its rhythm, the end of a pause whose
// veil is shown already): nothing is left to flip.
void picture_shown_already();
// Whether the picture of the step shown last is what the screen shows: it
// was flipped, or kept, not left out.
bool frame_on_screen();
// Counts every new picture put on screen (and every new start of the
// pacing): a count that has not moved since a step showed its picture
// means the screen shows that picture still.
long screen_changes();

// The waits for a key draw nothing. At their start the picture drawn last
// goes on screen if its refresh was missed; between their polls they sleep
// until input comes, or until a moment asked for by what they show, and so
// does the sound driver once every sound has been heard; at their end the
// step clock, which stood still, goes on from the real clock.
void begin_wait();
void rest_between_polls();
// Something a wait follows changes with time alone at `moment` (the sound
// sign's end, a held arrow's repeat): the next rest between its polls ends
// by then. Asked again after each poll while it is still to come.
void poll_again_by(double moment);
void end_wait();
// A picture drawn while a wait goes on (the title's line for a pad that
// comes or goes): shown at the next refresh.
void show_frame_during_wait();
// The picture on screen, drawn over while a wait goes on (the sound's
// sign), shown again at the next refresh.
void show_again_during_wait();

// Forgets the refreshes: the next flip is shown at once and starts a new
// clock.
void reset_frame_pacing();
