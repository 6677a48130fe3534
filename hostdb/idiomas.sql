-- The user's wording of error texts in the other languages of the session
-- (2 Spanish, 3 English), by the row of orvex.mensagem_erro_padrao it
-- translates; a row without one stays in Portuguese.
create table if not exists orvex.mensagem_erro_idioma (
    ordem    integer not null,
    idioma   integer not null,
    mensagem varchar(4000) not null,
    primary key (ordem, idioma)
);
insert into orvex.mensagem_erro_idioma (ordem, idioma, mensagem) values
    (10, 2, '¡Registro ya existente!'),
    (10, 3, 'Record already exists!'),
    (11, 2, '¡Registro ya existente!'),
    (11, 3, 'Record already exists!'),
    (20, 2, 'Registro relacionado con otros datos. ¡Operación no permitida!'),
    (20, 3, 'Record related to other data. Operation not allowed!'),
    (21, 2, 'Registro relacionado con otros datos. ¡Operación no permitida!'),
    (21, 3, 'Record related to other data. Operation not allowed!'),
    (30, 2, '¡Campo obligatorio no informado!'),
    (30, 3, 'Required field not filled in!'),
    (31, 2, '¡Campo obligatorio no informado!'),
    (31, 3, 'Required field not filled in!'),
    (40, 2, 'Registro en uso por otro usuario. Intente nuevamente.'),
    (40, 3, 'Record in use by another user. Try again.'),
    (41, 2, 'Registro en uso por otro usuario. Intente nuevamente.'),
    (41, 3, 'Record in use by another user. Try again.'),
    (50, 2, '¡Se perdió la conexión con la base de datos!'),
    (50, 3, 'The connection to the database was lost!'),
    (51, 2, '¡Se perdió la conexión con la base de datos!'),
    (51, 3, 'The connection to the database was lost!'),
    (20401, 2, '¡El extracto bancario aún no fue registrado para esta cuenta en esta fecha!'),
    (20401, 3, 'The bank statement has not been entered for this account on this date yet!'),
    (20402, 2, '¡Este extracto bancario ya está conciliado!'),
    (20402, 3, 'This bank statement is already reconciled!'),
    (20403, 2, '¡Extracto bancario no encontrado! Puede haber sido eliminado por otro usuario.'),
    (20403, 3, 'Bank statement not found! Another user may have deleted it.'),
    (20404, 2, '¡No es posible eliminar un extracto bancario conciliado! Deshaga la conciliación primero.'),
    (20404, 3, 'A reconciled bank statement cannot be deleted! Undo the reconciliation first.')
on conflict (ordem, idioma) do nothing;
