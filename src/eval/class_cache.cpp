// The cache of class-chain lookups (class_cache.h) and the reasoning that
// keeps it exact: a kept find is used only while the class epoch is the one
// it was made in, and every store that could change what the walk from a
// class would find now moves the epoch.
//
// What such a walk reads, from the class up the SUPERCLASS chain: each
// class object's type, element count and class slots (elements 1 to 7);
// the IVARCNT and IVARTOTAL fixnums; the cells of the IVARS, CVARS and
// MESSAGES lists (their types, their cars, which it compares with the
// symbol, and their cdrs, which it follows while they are CONSes); each
// message entry's type and car; the CVALS array's type, size and element
// block. It never reads a variable's value, a method (the cdr of an entry,
// which send_message reads at every send), or a symbol's fields.
//
// The stores, and why each moves the epoch or need not:
// - set_car (core/node.h): moves when the old or the new car is a symbol or
//   a CONS whose car is a symbol. Those are the only cars whose change can
//   turn a comparison: a name's cell against a symbol, an entry (a CONS)
//   against a selector. RPLACA, SETF of CAR, the queues of character
//   streams and property-list values all come here. bind_var, which binds
//   into a frame that Lisp code may have seen (LET*), makes the same test
//   of the frame's old car (its new one is a fresh CONS whose car is the
//   binding pair, no symbol).
// - set_cdr: moves when the old or the new cdr is a CONS: a walk follows a
//   cdr only while it is one, so a change between two others ends every
//   list at the same cell. RPLACD, SETF of CDR, NCONC, DELETE, property
//   lists, queues, and assigning a bound variable come here: a binding pair
//   can be made a cell of a class's list through an environment that a
//   closure shows, so SETQ of a bound variable from one list to another
//   moves the epoch; from a number to a number it does not.
// - set_fresh_car and set_fresh_cdr: move nothing. The cell was just made
//   and no Lisp code has seen it since: a list being built (an argument
//   list, ListBuilder) or a frame being bound into before its body runs
//   (bind_in_protected_frame, for closures and methods).
// - vector_set, and assigning an instance variable through an object frame
//   (core/symbols.cpp): move when the object has the elements of a class,
//   so SETQ of MESSAGES in a method of CLASS, :ISNEW filling a class and
//   :ANSWER's new entry all move it. An ARRAY's elements are class
//   variables' values at most, which no walk reads.
// - The constructors fill only nodes taken from the free list, and a node
//   goes back to it only in a collection: no kept find names a node that a
//   constructor fills.
// - set_symbol_value and a FILE node's saved character: no walk reads them.
// - A collection moves the epoch: the sweep frees nodes whose addresses
//   may come back as a new class or list. So does a new store
//   (init_node_store), whose nodes reuse the old one's addresses.
// - POKE writes a node only through poke_byte, whose first write to one
//   sets nodes_poked for good; from then on the cache is neither asked nor
//   filled (the walks read element blocks through the store's checks), so
//   POKE needs no move of its own. The rest of its address space is the
//   emulated real-mode memory, which holds no node and no element block.
// - Element blocks and texts are host memory that nothing else writes.
#include "eval/class_cache.h"

// Empty at start (epoch 0 in every entry); see class_cache.h.
ClassCache<VariablePlace, VARIABLE_CACHE_BITS> variable_cache;
ClassCache<MessagePlace, MESSAGE_CACHE_BITS> message_cache;
