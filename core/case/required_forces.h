// The required restraining force Pr of the stored stage-1 results and the
// planned safety factor Fsp it is worked with. A stored Pr is always the one
// of the Fsp in force: when the Fsp or the formula of Pr changes after a
// calculation, RenewRequiredForces works every stored Pr out again.
#pragma once

class CCase;
class CRepPoint;

// The planned safety factor a stage-1 result of load case cs is judged by:
// the earthquake Fsp for case 1; for case 0 the temporary Fsp in a temporary
// case, else the normal one.
double FspInForce(CCase& c, int cs);

// The Pr of a stage-1 search result of load case cs for the Fsp in force.
double PrInForce(CCase& c, const CRepPoint& p, int cs);

// After a new Fsp or formula of Pr, every stored stage-1 Pr follows them:
// the results of the search (from their stored S and T), the registered
// slips A, B, C (from the results that hold them; none found, the
// registered Pr is cleared) and the specified slip surface (worked out again
// on it).
void RenewRequiredForces(CCase& c);

// A case as read: the search results and the registered slips that hold
// a result take the Pr of the Fsp in force, as they would have after
// RenewRequiredForces (a project written while a new Fsp left them as they
// were); nothing is calculated, and a registered slip without its result
// keeps what was written.
void RenewReadRequiredForces(CCase& c);
